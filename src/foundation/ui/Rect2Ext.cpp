/*
 * Converts between shares of a rectangle, (0, 0) at the lower left to (1, 1) at the upper right,
 * and points in local or world space, and uses them to place interface rectangles. The edge and
 * corner readers go through PointAt, and the TextAnchor overloads go through ToViewportCoords. The
 * setters read sizes and pivots before changing them, so the order of their steps matters.
 */
#include "foundation/ui/Rect2Ext.h"

#include <fmt/core.h>

#include "foundation/Errors.h"
#include "platform/scene/SceneObject.h"

namespace Varnook::Rect2Ext {
namespace {

constexpr float upper = 1;
constexpr float middle = 0.5f;
constexpr float lower = 0;
constexpr float right = 1;
constexpr float center = 0.5f;
constexpr float left = 0;

/// The point at that share of the rectangle, with the components that `keep` zeroes moved to the pivot.
Vec2 PointAt(const RectTransform& rectTransform, Vec2 share, bool inWorld, Vec2 keep = Vec2(1)) {
    const Rect rect = rectTransform.LocalRect();
    // A 200 by 100 rectangle with a centred pivot has its local position at (-100, -50). Share (1,
    // 1) then gives (100, 50), and a `keep` of {1, 0} turns that into (100, 0).
    const Vec2 local = (rect.position + rect.size * share) * keep;
    return inWorld ? Vec2(rectTransform.GetTransform().TransformPoint(Vec3(local, 0))) : local;
}

// Zeroing y takes the edge at the height of the pivot. This matters in world space, where the x of
// a rotated rectangle's edge varies along its length.
float EdgeX(const RectTransform& rectTransform, float share, bool inWorld) {
    return PointAt(rectTransform, Vec2(share), inWorld, {1, 0}).x;
}

float EdgeY(const RectTransform& rectTransform, float share, bool inWorld) {
    return PointAt(rectTransform, Vec2(share), inWorld, {0, 1}).y;
}

}  // namespace

Vec2 ToViewportCoords(TextAnchor textAnchor) {
    constexpr std::array Columns = {left, center, right};
    constexpr std::array Rows = {upper, middle, lower};
    const int index = static_cast<int>(textAnchor);
    // The check has to precede the lookup, as the array subscripts below are not range-checked.
    if (textAnchor < TextAnchor::UpperLeft || textAnchor > TextAnchor::LowerRight)
        throw NotSupportedError(fmt::format("Didn't account for {}", index));
    // Values run row by row from the top, three to a row. Index 5 gives column 2 and row 1, which
    // is (1, 0.5).
    return {Columns[index % Columns.size()], Rows[index / Columns.size()]};
}

void SetPivot(RectTransform& rectTransform, Vec2 newPivot) {
    // Needs the old pivot, so it comes before the change. For a size of 200 by 100, going from
    // (0.5, 0.5) to (0, 0) shifts the position by (-100, -50), onto the former lower-left corner.
    const Vec2 shift = (newPivot - rectTransform.Pivot()) * rectTransform.LocalRect().size;
    rectTransform.SetPivot(newPivot);
    Transform& transform = rectTransform.GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vec3(shift, 0));
}

void SetPivot(RectTransform& rectTransform, TextAnchor newPivot) {
    SetPivot(rectTransform, ToViewportCoords(newPivot));
}

void SetAnchors(RectTransform& rectTransform, Vec2 anchorMin, Vec2 anchorMax) {
    // Read first, because moving the anchors can change the size.
    const Vec2 size = rectTransform.LocalRect().size;
    rectTransform.SetAnchors(anchorMin, anchorMax);
    rectTransform.SetSizeDelta(size);
}

void AnchorToPoint(RectTransform& rectTransform, Vec2 anchorPoint) {
    SetAnchors(rectTransform, anchorPoint, anchorPoint);
}

void AnchorAndPivotToPoint(RectTransform& rectTransform, Vec2 point) {
    // Anchoring goes first, so that the pivot shift is worked out from the size it leaves.
    AnchorToPoint(rectTransform, point);
    SetPivot(rectTransform, point);
}

float RightEdgeX(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return EdgeX(rectTransform, right, inWorldCoordinates);
}
float LeftEdgeX(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return EdgeX(rectTransform, left, inWorldCoordinates);
}
float UpperEdgeY(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return EdgeY(rectTransform, upper, inWorldCoordinates);
}
float LowerEdgeY(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return EdgeY(rectTransform, lower, inWorldCoordinates);
}
Vec2 LowerLeftCorner(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return PointAt(rectTransform, {left, lower}, inWorldCoordinates);
}
Vec2 LowerRightCorner(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return PointAt(rectTransform, {right, lower}, inWorldCoordinates);
}
Vec2 UpperRightCorner(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return PointAt(rectTransform, {right, upper}, inWorldCoordinates);
}
Vec2 UpperLeftCorner(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return PointAt(rectTransform, {left, upper}, inWorldCoordinates);
}
Vec2 Center(const RectTransform& rectTransform, bool inWorldCoordinates) {
    return PointAt(rectTransform, {center, middle}, inWorldCoordinates);
}
float Width(const RectTransform& rectTransform) {
    return rectTransform.LocalRect().size.x;
}
float Height(const RectTransform& rectTransform) {
    return rectTransform.LocalRect().size.y;
}

Vec2 GetPositionOnRect(const RectTransform& rectTransform, Vec2 anchorPos, bool inWorldCoordinates) {
    // In local space, a 200 by 100 rectangle with a centred pivot and an `anchorPos` of (0.25, 1)
    // gives (-100, -50) + (50, 100) = (-50, 50).
    return LowerLeftCorner(rectTransform, inWorldCoordinates) + rectTransform.LocalRect().size * anchorPos;
}

void PositionRelativeToParent(RectTransform& rectTransform, Vec2 anchorPos) {
    const Ref<RectTransform> parent = rectTransform.Parent();
    if (!parent) {
        throw NullReferenceError(fmt::format("{} needs to have a parent to be positioned relative to it.",
                                             rectTransform.Object().name));
    }
    // The position set below is that of the pivot, so the offset from pivot to chosen point is
    // taken off. With a size of 200 by 100, a centred pivot and point (1, 1), the pivot goes (100,
    // 50) short of the parent's corner.
    const Vec2 fromPivot = rectTransform.LocalRect().size * (anchorPos - rectTransform.Pivot());
    rectTransform.GetTransform().SetPosition(
        Vec3(GetPositionOnRect(*parent, anchorPos, true) - fromPivot, 0));
}

void PositionRelativeToParent(RectTransform& rectTransform, TextAnchor preset) {
    PositionRelativeToParent(rectTransform, ToViewportCoords(preset));
}

void ApplyAnchorPreset(RectTransform& rectTransform, TextAnchor presetToApply, bool alsoSetPivot,
                       bool alsoSetPosition) {
    const Vec2 point = ToViewportCoords(presetToApply);
    AnchorToPoint(rectTransform, point);
    if (alsoSetPivot) SetPivot(rectTransform, point);
    // Comes last because it reads the current pivot. If the pivot was just moved to the same
    // point, the offset is zero and the pivot itself lands on the parent's point. Without a parent
    // this throws after the anchors, and perhaps the pivot, have changed.
    if (alsoSetPosition) PositionRelativeToParent(rectTransform, point);
}

void ApplyAnchorPresetRecursively(RectTransform& rectTransform, TextAnchor presetToApply, bool alsoSetPivot,
                                  bool alsoSetPosition) {
    // The parent is done before its children, since their positions are worked out from its
    // rectangle. An exception further down leaves the elements already visited changed.
    ApplyAnchorPreset(rectTransform, presetToApply, alsoSetPivot, alsoSetPosition);
    for (const auto& child : rectTransform.GetTransform().Children()) {
        const auto childRect = child->Object().GetComponent<RectTransform>();
        if (!childRect) throw InvalidOperationError(child->Object().name + " is not an interface rectangle");
        ApplyAnchorPresetRecursively(*childRect, presetToApply, alsoSetPivot, alsoSetPosition);
    }
}

}  // namespace Varnook::Rect2Ext
