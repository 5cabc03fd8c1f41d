#pragma once

#include "platform/math/Geometry.h"
#include "platform/scene/Component.h"

/// One of the nine positions in a rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// The layout rectangle of an interface element, in canvas units with y upward.
///
/// The anchored position is the transform's local position measured from the anchors, so either may be set
/// and the other follows. When a rectangle changes, its children keep their anchored positions.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle. Changing them keeps the anchored position and size delta.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, anchorMax); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(anchorMin, anchor); }
    void SetAnchors(Vec2 min, Vec2 max) { Reshape(min, max, pivot, sizeDelta); }

    /// The point at the transform's position, as a fraction of this rectangle.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 point) { Reshape(anchorMin, anchorMax, point, sizeDelta); }

    /// The size beyond the span of the anchors: the whole size when they lie together.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta) { Reshape(anchorMin, anchorMax, pivot, delta); }

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// Measured from the pivot, in the object's own space.
    Rect LocalRect() const { return RectWithin(ParentRect()); }
    /// Empty when the parent is not an interface element.
    Ref<RectTransform> Parent() const;

private:
    Rect ParentRect() const;
    Rect RectWithin(const Rect& parentRect) const;
    Vec2 AnchorPointWithin(const Rect& parentRect) const;
    void Reshape(Vec2 newAnchorMin, Vec2 newAnchorMax, Vec2 newPivot, Vec2 newSizeDelta);
    void MoveChildren(const Rect& before, const Rect& after) const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
};
