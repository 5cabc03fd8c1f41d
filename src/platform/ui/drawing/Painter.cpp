/*
 * Turns quads in a graphic's space into draw list vertices. DrawRect derives four corners from a
 * rectangle and passes them to DrawQuad, which applies matrix and tint as they stand at the call.
 */
#include "platform/ui/drawing/Painter.h"

#include "platform/render/DrawList.h"

void Painter::DrawQuad(const AtlasRegion& region, const std::array<Corner, 4>& corners, Color color) {
    // Blank glyphs come with such a region, so callers may pass them on unchecked.
    if (!region.page) return;
    std::array<DrawVertex, 4> vertices;
    std::ranges::transform(corners, vertices.begin(), [&](const Corner& corner) {
        return DrawVertex{matrix * Vec4(corner.position, 0, 1),
                          region.uv.position + region.uv.size * corner.share, color * tint};
    });
    if (style.texture != region.page) style.texture = region.page;
    list.AddQuads(style, sortPoint, vertices);
}

void Painter::DrawRect(const AtlasRegion& region, const Rect& rect, Color color, const Rect& part) {
    if (rect.size.x <= 0 || rect.size.y <= 0) return;
    const auto at = [&](Vec2 share) {
        // A part of {{0.5, 0}, {0.5, 1}} stretches the region's right half over the whole
        // rectangle.
        return Corner{rect.position + rect.size * share, part.position + part.size * share};
    };
    DrawQuad(region, {at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})}, color);
}
