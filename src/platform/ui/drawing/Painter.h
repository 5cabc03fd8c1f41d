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

    Painter(DrawList& drawList, DrawStyle drawStyle, Vec3 canvasPosition, float canvasWorldScale,
            float screenPixelsPerWorldUnit)
        : list(drawList),
          style(std::move(drawStyle)),
          sortPoint(canvasPosition),
          canvasScale(canvasWorldScale),
          pixelsPerWorldUnit(screenPixelsPerWorldUnit) {}

    /// Screen pixels to a unit of the graphic, to rasterise for. Only whole multiples of the canvas's scale
    /// count, so that an element that pops or throbs does not fill the atlas with sizes.
    float PixelsPerUnit() const {
        return pixelsPerWorldUnit * canvasScale * std::max(1.f, std::round(Length(matrix[1]) / canvasScale));
    }

    void DrawQuad(const AtlasRegion& region, const std::array<Corner, 4>& corners, Color color);
    void DrawRect(const AtlasRegion& region, const Rect& rect, Color color, const Rect& part = WholeRegion);

    Mat4 matrix;
    Color tint = Color::White();

private:
    DrawList& list;
    DrawStyle style;
    Vec3 sortPoint;
    float canvasScale;
    float pixelsPerWorldUnit;
};
