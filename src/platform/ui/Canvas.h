#pragma once

#include <optional>

#include "platform/render/Drawable.h"
#include "platform/ui/RectTransform.h"

class Camera;

/// The root of a tree of graphics; its object also needs a `RectTransform`. Canvases do not nest.
///
/// With a `camera` (an orthographic one) it is a screen canvas: it places and sizes itself to fill that
/// camera's view, and takes touches. Without one it is a world-space canvas: it stays where its transform
/// puts it, reads correctly from −Z, shows from both sides and takes no touches.
class Canvas final : public Drawable {
public:
    /// A screen canvas is at least this large in both directions, and exactly so in one.
    static constexpr Vec2 ReferenceSize{1080, 1920};

    bool IsScreenCanvas() const { return static_cast<bool>(camera); }
    /// Follows the screen's size. The engine calls it at the start of every frame.
    void FitToScreen();

    void OnEnable() override;
    void OnDisable() override;
    void Draw(DrawList& list) override;

    Ref<Camera> camera;
    float planeDistance = 10;  ///< World units in front of `camera`.
    int sortingOrder = 0;      ///< Higher is drawn later and touched first.
};

/// The world point on the plane of `rect` that `camera` sees at a screen point (pixels from the lower
/// left). Without a camera, screen pixels are taken as world x and y. Empty when the ray misses the plane.
std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera);

/// The screen pixel at the middle of an element of a screen canvas: where a test or a robot taps it.
Vec2 ScreenCenterOf(const RectTransform& rect);
