#pragma once

#include "platform/math/AnimationCurve.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenMotion.h"

/// The settings and progress behind a `Tween`.
struct RunningTween {
    /// Lets that many seconds pass. True when the last loop is over.
    bool Advance(float seconds);
    bool IsActive() const { return !ended && (!target || target->alive); }

    std::unique_ptr<TweenMotion> motion;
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

private:
    double ShareAt(double loop, float timeInLoop) const;
};
