/*
 * Fits a canvas to its camera's view and draws the tree of graphics below it. `Canvas::Draw` turns
 * the canvas's depth into a pixel density, sets up one `Painter` and hands it to `PaintTree`,
 * which walks the active objects depth first and carries the tint and scaling of buttons downward.
 * `OnEnable` and `OnDisable` keep the event system's list of canvases, which its input step uses
 * for refitting and hit tests. The free functions at the end convert between screen pixels and an
 * element's plane.
 */
#include "platform/ui/Canvas.h"

#include "platform/input/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Callbacks.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/drawing/Painter.h"

namespace {

/// What the buttons above an element do to its look.
struct Feedback {
    Mat4 matrix;  ///< In the world.
    Color tint = Color::White();

    // Scales about the button's centre c, since c * (1 - s) + s * c = c: at a scale of 0.9, a
    // centre at x = 100 gives 10 + 90. Multiplying on the right lets an outer button's change act
    // on top of an inner one's.
    void Add(const Button& button, const RectTransform& rect) {
        tint = tint * button.FeedbackTint();
        const float scale = button.FeedbackScale();
        const Vec3 center = rect.GetTransform().DrawMatrix() * Vec4(rect.LocalRect().Center(), 0, 1);
        matrix = matrix * ComposeMatrix(center * (1 - scale), {}, Vec3(scale));
    }
};

void PaintGraphic(Painter& painter, const Graphic& graphic, const RectTransform& rect,
                  const Feedback& feedback) {
    const Rect area = rect.LocalRect();
    if (graphic.color.a <= 0 || area.size.x <= 0 || area.size.y <= 0) return;
    painter.matrix = feedback.matrix * rect.GetTransform().DrawMatrix();
    painter.tint = feedback.tint;
    RunGuarded(&graphic, [&] { graphic.Paint(painter, area); });
}

// `feedback` is taken by value, so a button changes itself and its descendants but not its
// siblings.
void PaintTree(Painter& painter, const SceneObject& object, Feedback feedback) {
    if (const auto rect = object.GetComponent<RectTransform>()) {
        if (const auto button = object.GetComponent<Button>()) feedback.Add(*button, *rect);
        const auto graphic = object.GetComponent<Graphic>();
        if (graphic && graphic->IsRunning()) PaintGraphic(painter, *graphic, *rect, feedback);
    }
    for (const auto& child : object.GetTransform().Children()) {
        if (child->Object().IsActive()) PaintTree(painter, child->Object(), feedback);
    }
}

}  // namespace

void Canvas::FitToScreen() {
    if (!camera) return;
    // The tighter direction sets the scale: a 1536 x 2048 screen has room (1.42, 1.07), so the
    // canvas becomes 1440 x 1920 units.
    const Vec2 room = Screen::Size() / ReferenceSize;
    const Vec2 size = Screen::Size() / std::min(room.x, room.y);
    GetComponent<RectTransform>()->SetSizeDelta(size);

    const Transform& eye = camera->GetTransform();
    GetTransform().SetPositionAndRotation(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
    GetTransform().SetLocalScale(Vec3(camera->ViewSizeAt(planeDistance).y / size.y));
}

void Canvas::OnEnable() {
    EventSystem::Current().canvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(EventSystem::Current().canvases, this);
}

void Canvas::Draw(DrawList& list) {
    const View& view = list.GetView();
    // A screen canvas shows only in its own camera's view, a world-space one in whichever view is
    // being drawn.
    if (camera && camera != view.camera) return;
    const Vec3 position = GetTransform().DrawMatrix()[3];
    const float depth = view.DepthOf(position);
    const float scale = std::abs(GetTransform().LossyScale().y);
    if (depth <= 0 || scale == 0) return;

    const float pixelsPerWorldUnit = Screen::Size().y / view.camera->ViewSizeAt(depth).y;
    // Bars and banners in the world are there to be read, so nothing hides them either.
    const DrawStyle style{
        .depthTest = false,
        .sortOrder = sortingOrder + (camera ? SortOrder::ScreenCanvas : SortOrder::AboveAll)};
    Painter painter(list, style, position, scale, pixelsPerWorldUnit);
    PaintTree(painter, Object(), {});
}

std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                       const Camera* camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, Axis::Forward};
    const Transform& plane = rect.GetTransform();
    const float approach = glm::dot(ray.direction, plane.Forward());
    if (std::abs(approach) < 1e-6f) return std::nullopt;

    const float distance = glm::dot(plane.Position() - ray.origin, plane.Forward()) / approach;
    // With a camera, a plane behind the ray's start is not seen. Without one the ray starts at z =
    // 0, and the plane may lie on either side.
    if (camera && distance < 0) return std::nullopt;
    return ray.At(distance);
}

Vec2 ScreenCenterOf(const RectTransform& rect) {
    const Vec3 center = rect.GetTransform().TransformPoint({rect.LocalRect().Center(), 0});
    return rect.GetComponentInParent<Canvas>()->camera->WorldToScreenPoint(center);
}
