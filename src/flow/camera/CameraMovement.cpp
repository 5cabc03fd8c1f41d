/*
 * Follows a target by a share of the gap in each fixed step, and shakes briefly on demand.
 */
#include "flow/camera/CameraMovement.h"

#include "platform/tween/Tween.h"

namespace {

constexpr float ShakeSeconds = 0.05f;
constexpr ShakeOptions ShakeShape{.strength = 0.075f, .vibrato = 10, .randomness = 90};

}  // namespace

void CameraMovement::OnFirstFrame() {
    defaultCameraPos = GetTransform().Position();
}

void CameraMovement::OnFixedUpdate() {
    if (!target) return;
    GetTransform().SetPosition(Lerp(GetTransform().Position(), target->Position() + offset, lerpTime));
}

void CameraMovement::Shake() {
    // An earlier shake is ended first, so that two do not move the camera at once.
    Tween::Kill(*this);
    Tween::Shake(GetTransform(), ShakeSeconds, ShakeShape).Id(*this).OnKill([this] {
        GetTransform().SetPosition(defaultCameraPos);
    });
}
