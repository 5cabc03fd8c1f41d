/*
 * Declares the anchor pair, the named anchor presets and small helpers that shift a rectangle or
 * set its anchors.
 */
#pragma once

#include "platform/ui/RectTransform.h"

namespace Varnook {

// Both fields are const, so a pair can be copied but not assigned to. The constructor takes the
// minimum first, although the maximum is declared first.
struct AnchorMinMax {
    constexpr AnchorMinMax(Vec2 min, Vec2 max) : anchorMax(max), anchorMin(min) {}

    const Vec2 anchorMax;
    const Vec2 anchorMin;
};

namespace RectExt {

// The values index the preset table, so a new one needs its row at the same place there.
enum class AnchorPresets {
    TopLeft,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottonCenter,
    BottomRight,
    BottomStretch,
    VertStretchLeft,
    VertStretchRight,
    VertStretchCenter,
    HorStretchTop,
    HorStretchMiddle,
    // Holds the same anchors as BottomStretch but still takes up a row of its own.
    HorStretchBottom,
    StretchAll
};

inline Rect Shift(const Rect& self, Vec2 offset) {
    return {self.position + offset, self.size};
}
inline Rect Shift(const Rect& self, float offsetX, float offsetY) {
    return Shift(self, {offsetX, offsetY});
}

void SetAnchorPosY(RectTransform& source, float posY);
/// Sets the anchors and nothing else. An unknown value changes nothing.
void SetAnchor(RectTransform& source, AnchorPresets allign);
AnchorMinMax GetAnchorMinMax(const RectTransform& source);
void SetAnchorMinMax(RectTransform& source, const AnchorMinMax& anchorMinMax);

}  // namespace RectExt
}  // namespace Varnook
