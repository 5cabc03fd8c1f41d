/*
 * Turns elapsed time into a share of the way and hands it to the motion. Advance waits out the
 * delay, begins the motion once, then applies a value; its result tells the caller to end the
 * tween. ShareAt adds loop direction and easing.
 */
#include "platform/tween/RunningTween.h"

namespace {

/// Keeps rounding from adding a frame to a time of a whole number of frames.
constexpr double MarginSeconds = 1e-5;

}  // namespace

bool RunningTween::Advance(float seconds) {
    if (seconds == 0 && duration > 0) return false;
    elapsed += seconds;
    const double running = elapsed - delay;
    if (running < -MarginSeconds) return false;

    if (!started) {
        started = true;
        if (onStart) onStart();
        // onStart may have killed the tween or its target, and the motion must not touch either
        // after that.
        if (!IsActive()) return false;
        motion->Begin(relative);
    }

    const bool endless = loops == Tween::Forever;
    const bool over = !endless && running >= double{duration} * loops - MarginSeconds;
    if (over || duration == 0) {
        // Lands exactly on the last loop's end and avoids dividing by a zero duration. Two Yoyo
        // loops give loop 1 at time 1, which runs backward and so ends at the start.
        motion->Apply(ShareAt(endless ? 0 : loops - 1, 1));
    } else {
        // Within the margin, running can be slightly negative, which floor would turn into loop
        // -1.
        const double runs = std::max(running, 0.0) / duration;
        const double loop = std::floor(runs);
        motion->Apply(ShareAt(loop, static_cast<float>(runs - loop)));
    }
    if (onUpdate && !ended) onUpdate();
    return over;
}

void RunningTween::Reset() {
    motion.Clear();
    static_cast<TweenSettings&>(*this) = TweenSettings();
}

double RunningTween::ShareAt(double loop, float timeInLoop) const {
    const bool backward = loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
    const float time = backward ? 1 - timeInLoop : timeInLoop;
    const auto& keys = curve.Keys();
    const float share = keys.empty() ? EvaluateEase(ease, time, easeParameters)
                                     : curve.Evaluate(Lerp(keys.front().time, keys.back().time, time));
    return loopType == LoopType::Incremental ? loop + share : share;
}
