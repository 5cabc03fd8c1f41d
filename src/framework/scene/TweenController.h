#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

enum class MovementType {
    BasicMovement,  ///< To and fro along an axis.
    Circular,       ///< A steady spin.
    Oscillation,    ///< A swing to both sides.
    Slice,          ///< A swing to one side.
    Scale,          ///< A pulse.
};

enum class RotationAxis { X, Y, Z };

/// The magnitude selects the axis, the sign the direction.
enum class MovementDirection { Up = 1, Down = -1, Right = 2, Left = -2, Forth = 3, Back = -3 };

/// Gives a decoration an endless motion, on real time, from its first frame.
class TweenController : public GameComponent {
public:
    void OnFirstFrame() override;

    /// Also switches the random delay off.
    void SetDelayTime(float delayTime);
    void KillTweens();

    MovementType type = MovementType::Circular;
    Ease ease = Ease::Linear;
    float tweenTime = 1;  ///< Seconds of one leg.
    float delay = 0;      ///< Seconds.
    bool randomDelay = false;
    Vec2 randomDelayLimits;

    // BasicMovement.
    MovementDirection movementDirection = MovementDirection::Right;
    float movementRange = 0;   ///< Half the travel.
    bool symmetrical = false;  ///< Centres the travel on the starting point.

    // Circular, Oscillation and Slice.
    RotationAxis rotationAxis = RotationAxis::Y;
    float rotationSpeed = 30;  ///< Degrees of one leg of a spin.
    float maxDegree = 45;      ///< Of a swing.

    // Scale.
    float scaleMultiplier = 1.5f;
    bool loop = true;
    LoopType loopType = LoopType::Restart;

private:
    void MoveToAndFro();
    void Spin();
    void Oscillate();
    void Slice();
    void Pulse();

    Tween TurnTo(float degrees, float seconds);
    /// Applies what all the motions share.
    Tween Styled(Tween tween, std::optional<float> overshoot = {});
};
