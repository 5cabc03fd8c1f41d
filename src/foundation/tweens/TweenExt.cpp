/*
 * Starts tweens on the two widths of a line, and a one-second tween whose steps are thrown away
 * and which serves only for its completion callback.
 */
#include "foundation/tweens/TweenExt.h"

#include "platform/render/effects/LineRenderer.h"

namespace Varnook {

void TweenExt::DoResize(const Ref<LineRenderer>& line, float startWidth, float endWidth, float time,
                        Ease ease) {
    // The inner lambdas refer to the width field inside the line, not to a copy, so the line has
    // to outlive both tweens.
    const auto resize = [&](float& width, float to) {
        Tween::To([&width] { return width; }, [&width](float value) { width = value; }, to, time)
            .Eased(ease)
            .Target(line);
    };
    resize(line->startWidth, startWidth);
    resize(line->endWidth, endWidth);
}

void FloatExt::DoValue(float value, float targetValue, Ease ease, UpdateType updateType,
                       const Tween::Callback& onComplete) {
    constexpr float Duration = 1;
    Tween::Between(value, targetValue, Duration, [](float) {})
        .Eased(ease)
        .UpdateOn(updateType)
        .OnComplete(onComplete);
}

}  // namespace Varnook
