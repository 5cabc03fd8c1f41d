#pragma once

#include "flow/launcher/PlayerMovementSettings.h"
#include "framework/types/GameState.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneObject.h"

class Rigidbody;

/// Turns the finger into the hub's press and release messages, and slides the launcher with a drag.
/// It is switched off until just after the start tap.
class PlayerMovementController : public GameComponent {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    PlayerMovementSettings movementSettings;

private:
    void StayInBounds();
    void ReportPressAndRelease();
    void FollowFinger();
    void Press();
    void RestartDragAt(Vec3 point);

    void OnFireArrow();
    void OnArrowReset();
    void OnWaveCompleted();
    void OnGameStateChanged(GameState state);

    Ref<Rigidbody> body;
    Vec3 diff;      ///< The velocity that the drag asks for.
    Vec3 firstPos;  ///< The anchor, which trails the finger.
    Vec3 mousePos;
    bool canRotate = true;  ///< The launcher may move: the spear is not in flight.
    bool mouseHolding = false;
    bool isPressed = false;   ///< A press has been reported, and its release has not.
    Touch touch;              ///< The last one read.
    float rotClampValue = 0;  ///< Not read: the launcher slides, and never turns.
};
