#pragma once

#include <cstdint>

#include "platform/math/AnimationCurve.h"
#include "platform/tween/MotionSlot.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"

/// What a tween was told and how far it has got; all of it is set anew for each tween.
struct TweenSettings {
    std::shared_ptr<LifeCell> target;
    TweenId id;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool relative = false;
    bool unscaled = false;

    Ease ease = Ease::OutQuad;
    EaseParameters easeParameters;
    AnimationCurve curve;  ///< Replaces `ease` when it has keys.

    Tween::Callback onStart;
    Tween::Callback onUpdate;
    Tween::Callback onComplete;
    Tween::Callback onKill;

    double elapsed = 0;  ///< The delay included.
    bool started = false;
    bool ended = false;
};

/// The record behind a `Tween`. `TweenRunner` reuses it for later tweens once this one has ended.
struct RunningTween : TweenSettings {
    /// Lets that many seconds pass. True when the last loop is over.
    bool Advance(float seconds);
    bool IsActive() const { return !ended && (!target || target->alive); }
    /// Made as new for the next tween; its callbacks and motion are let go of here.
    void Reset();

    MotionSlot motion;
    std::uint32_t generation = 0;  ///< Counts the tweens that this record has been.

private:
    double ShareAt(double loop, float timeInLoop) const;
};

template <class Motion, class... Arguments>
Tween Tween::Start(float seconds, Arguments&&... arguments) {
    const auto running = TweenRunner::Current().Add();
    running->motion.template Emplace<Motion>(std::forward<Arguments>(arguments)...);
    running->duration = std::max(seconds, 0.f);
    Tween handle;
    handle.tween = PooledHandle<RunningTween>(running);
    return handle;
}
