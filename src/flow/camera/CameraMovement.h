#pragma once

#include "framework/scene/Singleton.h"

/// Sits on the game camera: follows a target, if it has one, and shakes when the base is hit.
class CameraMovement : public Singleton<CameraMovement> {
public:
    /// Ends where the camera stood when the scene began.
    void Shake();

    void OnFirstFrame() override;
    void OnFixedUpdate() override;

    Ref<Transform> target;
    Vec3 offset;
    float lerpTime = 0.1f;  ///< The share of the remaining distance covered in a fixed step.

private:
    Vec3 defaultCameraPos;
};
