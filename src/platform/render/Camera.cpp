/*
 * Relates world space to screen pixels for one view, and keeps each camera registered in the
 * current RenderWorld while it lives. ViewSizeAt is the base: the projection matrix and both point
 * conversions take their extent from it, so what is drawn and what is picked agree.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/input/Screen.h"
#include "platform/render/RenderWorld.h"
#include "platform/scene/SceneObject.h"

Camera::Camera() {
    RenderWorld::Current().cameras.push_back(this);
}

Camera::~Camera() {
    std::erase(RenderWorld::Current().cameras, this);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : RenderWorld::Current().cameras) {
        if (camera->IsRunning() && camera->Object().tag == MainTag) return camera;
    }
    return {};
}

Vec2 Camera::ViewSizeAt(float distance) const {
    const float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView / 2));
    const Vec2 screen = Screen::Size();
    // On a screen of 500 by 1000 with a narrowestAspect of 1 this is 2: the view becomes twice as
    // high, and as wide as on a square screen.
    const float widening = std::max(narrowestAspect * screen.y / screen.x, 1.f);
    return screen * (2 * halfHeight * widening / screen.y);
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = ViewSizeAt(nearClip) / 2.f;
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
    const Vec3 seen = glm::conjugate(GetTransform().Rotation()) * (worldPoint - GetTransform().Position());
    const Vec2 viewSize = ViewSizeAt(seen.z);
    // A perspective view has no extent at distance 0, and dividing by it would give no usable
    // position.
    if (viewSize.y == 0) return {0, 0, seen.z};
    return {(Vec2(seen) / viewSize + 0.5f) * Screen::Size(), seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screenPoint) const {
    const Vec2 across = (Vec2(screenPoint) / Screen::Size() - 0.5f) * ViewSizeAt(screenPoint.z);
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(across, screenPoint.z);
}

Ray Camera::ScreenPointToRay(Vec2 screenPoint) const {
    const Vec3 origin = ScreenToWorldPoint({screenPoint, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screenPoint, farClip}) - origin)};
}
