/*
 * Starts the motion that `type` selects on the first frame, after drawing the random delay if
 * there is one. The delay is read at that moment, so `SetDelayTime` has to come earlier to count.
 * Tweens carry this component as their id, which is how `KillTweens` finds them.
 */
#include "framework/scene/TweenController.h"

#include "platform/core/Random.h"

namespace {

constexpr float GentleOvershoot = 1;

// The magnitude less one is the index and the sign flips the axis: `Left` is -2, so index 1,
// `Right`, times -1. A magnitude of 0 or above 3 makes `at` throw.
Vec3 UnitVector(MovementDirection direction) {
    constexpr std::array axes{Axis::Up, Axis::Right, Axis::Forward};
    const int code = static_cast<int>(direction);
    return axes.at(std::abs(code) - 1) * (code < 0 ? -1.f : 1.f);
}

}  // namespace

void TweenController::OnFirstFrame() {
    if (randomDelay) delay = Random::Range(randomDelayLimits.x, randomDelayLimits.y);
    switch (type) {
        case MovementType::BasicMovement:
            return MoveToAndFro();
        case MovementType::Circular:
            return Spin();
        case MovementType::Oscillation:
            return Oscillate();
        case MovementType::Slice:
            return Slice();
        case MovementType::Scale:
            return Pulse();
    }
}

void TweenController::SetDelayTime(float delayTime) {
    randomDelay = false;
    delay = delayTime;
}

void TweenController::KillTweens() {
    Tween::Kill(*this);
}

void TweenController::MoveToAndFro() {
    Transform& transform = GetTransform();
    const Vec3 halfWay = UnitVector(movementDirection) * movementRange;
    // Steps back by half the travel. An unparented object at x = 0 with a range of 3 to the right
    // then moves between -3 and 3, otherwise between 0 and 6.
    if (symmetrical) transform.SetPosition(transform.Position() - halfWay);
    Styled(Tween::LocalMove(transform, halfWay * 2.f, tweenTime))
        .Relative()
        .Loops(Tween::Forever, LoopType::Yoyo)
        .Delay(delay);
}

void TweenController::Spin() {
    // Each leg adds to the last: the default 30 degrees in 1 second makes a full turn in 12
    // seconds.
    Styled(TurnTo(rotationSpeed, tweenTime))
        .Relative()
        .Loops(Tween::Forever, LoopType::Incremental)
        .Delay(delay);
}

void TweenController::Oscillate() {
    // The first leg covers half the swing, so it gets half the time: 0 to 45 degrees in 0.5
    // seconds, then 45 to -45 and back at 1 second a leg. It sets the id itself because it doesn't
    // pass through `Styled`.
    TurnTo(maxDegree, tweenTime / 2).Id(*this).Delay(delay).OnComplete([this] {
        Styled(TurnTo(-maxDegree, tweenTime)).Loops(Tween::Forever, LoopType::Yoyo);
    });
}

void TweenController::Slice() {
    Styled(TurnTo(maxDegree, tweenTime), GentleOvershoot).Loops(Tween::Forever, LoopType::Yoyo).Delay(delay);
}

void TweenController::Pulse() {
    const Vec3 grown = GetTransform().LocalScale() * scaleMultiplier;
    // With `loop` off, one leg plays and the object stays grown: a scale of 2 ends at 3 with the
    // default multiplier.
    Styled(Tween::Scale(GetTransform(), grown, tweenTime), GentleOvershoot)
        .Loops(loop ? Tween::Forever : 1, loopType)
        .Delay(delay);
}

Tween TweenController::TurnTo(float degrees, float seconds) {
    Vec3 angles;
    angles[static_cast<int>(rotationAxis)] = degrees;
    return Tween::LocalRotate(GetTransform(), angles, seconds);
}

Tween TweenController::Styled(Tween tween, std::optional<float> overshoot) {
    return tween.Eased(ease, overshoot).UpdateOn(UpdateType::Fixed).Unscaled().Id(*this);
}
