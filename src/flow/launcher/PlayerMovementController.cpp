/*
 * Reads the finger once a frame and moves the launcher's body in the fixed step. The gap between
 * the finger and an anchor trailing it becomes a sideways velocity, which `OnFixedUpdate` applies
 * within the bounds. Firing locks the launcher until the spear is reset, and a reset, a finished
 * wave or a change of game state starts the drag afresh.
 */
#include "flow/launcher/PlayerMovementController.h"

#include "foundation/input/SystemExt.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/scene/ObjectManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/time/DeferredCall.h"
#include "platform/time/Time.h"

namespace {

constexpr float StartDelay = 0.1f;

/// The anchor closes this share of its gap to the finger in one frame of that length.
constexpr float AnchorShare = 0.3f;
constexpr float UsualFrame = 1 / 60.f;

Vec3 WorldPointUnder(Vec2 screenPosition) {
    return ObjectManager::Instance()->OrthoCamera->ScreenToWorldPoint({screenPosition, 0});
}

}  // namespace

void PlayerMovementController::OnCreate() {
    body = GetComponent<Rigidbody>();
    ActionManager::MouseHolding = [this] { return mouseHolding; };
    SetEnabled(false);

    ActionManager::OnArrowReset.Attach(this, &PlayerMovementController::OnArrowReset);
    ActionManager::OnFireArrow.Attach(this, &PlayerMovementController::OnFireArrow);
    GameManager::Instance().GameStart.Attach(this,
                                             [this] { Defer(StartDelay, [this] { SetEnabled(true); }); });
}

void PlayerMovementController::OnFirstFrame() {
    ActionManager::OnWaveCompleted.Attach(this, &PlayerMovementController::OnWaveCompleted);
    ActionManager::OnGameStateChanged.Attach(this, &PlayerMovementController::OnGameStateChanged);
}

void PlayerMovementController::OnUpdate() {
    StayInBounds();
    ReportPressAndRelease();
    FollowFinger();
}

void PlayerMovementController::StayInBounds() {
    const Vec2 bounds = movementSettings.HorizontalBounds();
    const Vec3 position = GetTransform().Position();
    GetTransform().SetPosition({std::clamp(position.x, bounds[0], bounds[1]), position.y, position.z});
}

void PlayerMovementController::ReportPressAndRelease() {
    // `isPressed` pairs the messages: a release goes out only if a press did, and firing clears
    // the flag.
    if (Input::PrimaryDown() && !isPressed) {
        Press();
    } else if (Input::PrimaryUp() && isPressed) {
        ActionManager::OnMouseUp.Raise();
        isPressed = false;
    }
}

void PlayerMovementController::Press() {
    isPressed = true;
    ActionManager::OnMouseDown.Raise();
}

void PlayerMovementController::FollowFinger() {
    // Both are scaled by the frame's length, so that a drag goes equally far at any frame rate.
    const float frames = std::max(Time::RealDeltaTime() / UsualFrame, 0.01f);
    // At 30 frames per second `frames` is 2 and the share 1 - 0.7 * 0.7 = 0.51, just what two
    // frames at 60 would close.
    const float share = 1 - std::pow(1 - AnchorShare, frames);
    // In a steady drag the gap settles at the finger's step divided by `share`; this gain cancels
    // that, so the velocity is the same at any frame rate. At 60 frames per second it equals
    // `sensitivity`. The floor of 0.01 on `frames` keeps the divisor above zero.
    const float gain = movementSettings.sensitivity * share / (AnchorShare * frames);

    // Runs without a touch too, so the anchor goes on closing in on the last known point.
    firstPos = Lerp(firstPos, mousePos, share);
    if (Input::TouchCount() == 0) return;

    touch = Input::GetTouch(0);
    mouseHolding = !touch.IsLifted();
    if (touch.phase == TouchPhase::Began) {
        // Both points start under the finger, so a new touch does not jerk the launcher.
        firstPos = mousePos = WorldPointUnder(touch.position);
        body->SetKinematic(false);
    } else if (touch.IsLifted()) {
        diff = {};
        body->SetKinematic(true);
    } else {
        mousePos = WorldPointUnder(touch.position);
        diff = (mousePos - firstPos) * gain;
    }
}

void PlayerMovementController::OnFixedUpdate() {
    if (!canRotate) return;
    if (!GameManager::Instance().ExecuteGame() || Varnook::SystemExt::IsPointerOverUI()) {
        body->SetVelocity({});
    } else if (mouseHolding) {
        // Running past a bound and being put back every frame would make the launcher tremble there.
        const Vec2 limits =
            (movementSettings.HorizontalBounds() - GetTransform().Position().x) / Time::FixedDeltaTime;
        // The limit is the speed that just reaches the bound in one step: 0.1 units away, with a
        // step of 0.02 seconds, it is 5. At the bound it is 0.
        body->SetVelocity({std::clamp(diff.x, limits[0], limits[1]), 0, 0});
    }
}

void PlayerMovementController::RestartDragAt(Vec3 point) {
    // With no gap between the two points, the drag asks for no movement until the finger moves on.
    firstPos = mousePos = point;
    diff = {};
}

void PlayerMovementController::OnFireArrow() {
    canRotate = false;
    isPressed = false;
    body->SetKinematic(true);
}

void PlayerMovementController::OnArrowReset() {
    isPressed = false;
    canRotate = true;
    // What the finger did during the flight is dropped here, and does not become a sudden slide.
    RestartDragAt(WorldPointUnder(Input::PointerPosition()));
    // A finger still down sends no new touch, so its press is reported here.
    if (mouseHolding) Press();
}

void PlayerMovementController::OnWaveCompleted() {
    RestartDragAt({});
    mouseHolding = false;
}

void PlayerMovementController::OnGameStateChanged(GameState state) {
    if (state == GameState::GameStopped || state == GameState::GameFailed) {
        // Stopping or failing also lets go of the finger; the two steps below apply to every
        // state.
        body->SetKinematic(true);
        mouseHolding = false;
    }
    body->SetVelocity({});
    RestartDragAt(WorldPointUnder(Input::PointerPosition()));
}
