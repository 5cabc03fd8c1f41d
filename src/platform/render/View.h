#pragma once

#include "platform/math/Math.h"

class Camera;

/// A camera as it stands for the picture being drawn.
struct View {
    static View Of(const Camera& camera);

    /// How far in front of the camera `point` lies.
    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }

    const Camera* camera = nullptr;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 worldToClip;
};
