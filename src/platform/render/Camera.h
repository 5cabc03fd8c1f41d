#pragma once

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

/// Looks along its object's +Z and fills the screen. Screen positions are in pixels from the lower-left
/// corner; their z is the distance in front of the camera.
class Camera : public Component {
public:
    static constexpr const char* MainTag = "MainCamera";

    enum class Background {
        Sky,   ///< A view of the world: it starts from the sky's gradient, and has shadows and fog.
        Keep,  ///< Drawn over the cameras before it, with only the depth cleared: the interface.
    };

    Camera();
    ~Camera() override;

    /// The first running camera whose object is tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();

    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
    /// From the near plane.
    Ray ScreenPointToRay(Vec2 screenPoint) const;

    /// The width and height of what it sees at that distance, in world units.
    Vec2 ViewSizeAt(float distance) const;
    Mat4 ProjectionMatrix() const;

    bool orthographic = false;
    float fieldOfView = 60;  ///< Vertical, in degrees.
    /// A screen narrower than this, in width over height, sees as far sideways as one this shape, and
    /// farther up and down: the field of view then widens with it. 0 for a view that never widens.
    float narrowestAspect = 0;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearClip = 0.3f;
    float farClip = 200;
    LayerMask cullingMask = Layers::All;
    Background background = Background::Sky;
    int depth = 0;  ///< Cameras draw in rising order of this.
};
