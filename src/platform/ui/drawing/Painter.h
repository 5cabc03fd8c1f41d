#pragma once

#include <array>

#include "platform/render/DrawItems.h"
#include "platform/ui/drawing/AtlasPages.h"

class DrawList;

/// Puts a graphic's quadrilaterals on a draw list. Positions are in the graphic's own space.
class Painter {
public:
    struct Corner {
        Vec2 position;
        Vec2 share;  ///< Of the region, from its lower left.
    };

    static constexpr Rect WholeRegion{{0, 0}, {1, 1}};

    Painter(DrawList& drawList, DrawStyle drawStyle, Vec3 canvasPosition, float canvasPixelsPerUnit)
        : list(drawList),
          style(std::move(drawStyle)),
          sortPoint(canvasPosition),
          pixelsPerUnit(canvasPixelsPerUnit) {}

    /// Screen pixels to a unit of the canvas, whatever an element's own scale is doing at the moment.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    void DrawQuad(const AtlasRegion& region, const std::array<Corner, 4>& corners, Color color);
    void DrawRect(const AtlasRegion& region, const Rect& rect, Color color, const Rect& part = WholeRegion);

    Mat4 matrix;
    Color tint = Color::White();

private:
    DrawList& list;
    DrawStyle style;
    Vec3 sortPoint;
    float pixelsPerUnit;
};
