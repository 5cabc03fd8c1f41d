#pragma once

#include "platform/ui/RectTransform.h"

/// Reads and places interface rectangles. Local values are measured from the pivot, with y upward.
namespace Varnook::Rect2Ext {

/// As fractions of a rectangle, from its lower left. An unknown value throws `NotSupportedError`.
Vec2 ToViewportCoords(TextAnchor textAnchor);

/// The rectangle stays where it is.
void SetPivot(RectTransform& rectTransform, Vec2 newPivot);
void SetPivot(RectTransform& rectTransform, TextAnchor newPivot);
/// The former size becomes the size delta.
void SetAnchors(RectTransform& rectTransform, Vec2 anchorMin, Vec2 anchorMax);
void AnchorToPoint(RectTransform& rectTransform, Vec2 anchorPoint);
void AnchorAndPivotToPoint(RectTransform& rectTransform, Vec2 point);

float RightEdgeX(const RectTransform& rectTransform, bool inWorldCoordinates = false);
float LeftEdgeX(const RectTransform& rectTransform, bool inWorldCoordinates = false);
float UpperEdgeY(const RectTransform& rectTransform, bool inWorldCoordinates = false);
float LowerEdgeY(const RectTransform& rectTransform, bool inWorldCoordinates = false);
Vec2 LowerLeftCorner(const RectTransform& rectTransform, bool inWorldCoordinates = false);
Vec2 LowerRightCorner(const RectTransform& rectTransform, bool inWorldCoordinates = false);
Vec2 UpperRightCorner(const RectTransform& rectTransform, bool inWorldCoordinates = false);
Vec2 UpperLeftCorner(const RectTransform& rectTransform, bool inWorldCoordinates = false);
Vec2 Center(const RectTransform& rectTransform, bool inWorldCoordinates = false);
float Width(const RectTransform& rectTransform);
float Height(const RectTransform& rectTransform);
/// The lower-left corner plus that share of the local size, which is not scaled for the world.
Vec2 GetPositionOnRect(const RectTransform& rectTransform, Vec2 anchorPos, bool inWorldCoordinates = false);

/// Lays that point of the element on the same point of its parent, at world z 0. Throws
/// `NullReferenceError` when the parent is no interface rectangle.
void PositionRelativeToParent(RectTransform& rectTransform, Vec2 anchorPos);
void PositionRelativeToParent(RectTransform& rectTransform, TextAnchor preset);

void ApplyAnchorPreset(RectTransform& rectTransform, TextAnchor presetToApply, bool alsoSetPivot = false,
                       bool alsoSetPosition = false);
/// Throws `InvalidOperationError` on reaching a child that is no interface rectangle.
void ApplyAnchorPresetRecursively(RectTransform& rectTransform, TextAnchor presetToApply,
                                  bool alsoSetPivot = false, bool alsoSetPosition = false);

}  // namespace Varnook::Rect2Ext
