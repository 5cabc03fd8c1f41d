#pragma once

#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"

/// Builds interface elements. Lengths are canvas units: the screen is at least 1080 wide and 1920 high, and
/// a touch target should be 168 or more.
namespace Ui {

/// Points of the parent's rectangle.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace Anchor

/// Where an element goes in its parent. Its pivot is its middle.
struct Box {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 position;
    Vec2 sizeDelta;
};

/// With its middle `offset` from `anchor`.
inline Box At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {anchor, anchor, offset, size};
}
/// With its middle `offset` from the parent's.
inline Box At(Vec2 offset, Vec2 size) {
    return At(Anchor::Center, offset, size);
}
/// The parent's whole rectangle, less `inset` on each side, moved by `offset`.
inline Box Stretch(Vec2 inset = {}, Vec2 offset = {}) {
    return {Anchor::BottomLeft, Anchor::TopRight, offset, -2.f * inset};
}

/// An element that shows nothing itself.
SceneObject& AddGroup(SceneObject& parent, std::string name, const Box& box = Stretch());

/// Makes `object` an interface element, such as the root of a template.
RectTransform& Place(SceneObject& object, const Box& box);

/// A canvas in the 3D scene, for bars and texts, that reads correctly from its −Z side.
SceneObject& AddWorldCanvas(SceneObject& parent, std::string name, Vec3 localPosition,
                            float worldUnitsPerUnit);

}  // namespace Ui
