/*
 * Paints a sprite or a plain rectangle, cut to the filled share. `Image::Paint` picks one of three
 * ways: nine cells for a sliced sprite filled horizontally, a fan of triangles for a radial fill,
 * and otherwise a single rectangle. The sprite's shape decides the layout, and its atlas region is
 * requested for the pixel density at hand.
 */
#include "platform/ui/Image.h"

#include "platform/ui/drawing/InterfaceAtlas.h"
#include "platform/ui/drawing/Painter.h"

namespace {

/// Beyond this a sprite is stretched instead of rasterised finer: only soft ones are shown so large.
constexpr float FinestEnlargement = 2;

Rect FitInside(const Rect& rect, Vec2 proportions) {
    // The smaller ratio wins: proportions 50 x 50 in 200 x 100 give min(4, 2) = 2, a centred 100 x
    // 100.
    const Vec2 size = proportions * std::min(rect.size.x / proportions.x, rect.size.y / proportions.y);
    return {rect.Center() - size * 0.5f, size};
}

/// Borders shrink, in proportion, when the rectangle is too small for them.
float BorderScale(const SpriteShape& shape, Vec2 size) {
    // Borders of 20 on both sides of a width of 30 give 30 / 40 = 0.75, so each is drawn 15 wide.
    // The lower bound of 1 keeps a side without a border from dividing by zero.
    const Vec2 room = size / glm::max(2.f * shape.border, Vec2(1));
    return std::min({1.f, room.x, room.y});
}

void PaintSliced(Painter& painter, const Sprite& sprite, const SpriteShape& shape, const Rect& rect,
                 Color color) {
    const AtlasRegion& region = InterfaceAtlas::Current().RegionOf(sprite, painter.PixelsPerUnit());
    const Vec2 border = shape.border * BorderScale(shape, rect.size);
    const Vec2 borderShare = shape.border / shape.size;
    const Vec2 edges[] = {rect.Min(), rect.Min() + border, rect.Max() - border, rect.Max()};
    const Vec2 shares[] = {Vec2(0), borderShare, 1.f - borderShare, Vec2(1)};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const Vec2* lines) {
                const Vec2 min{lines[column].x, lines[row].y};
                return Rect{min, Vec2(lines[column + 1].x, lines[row + 1].y) - min};
            };
            painter.DrawRect(region, cell(edges), color, cell(shares));
        }
    }
}

/// One triangle for each eighth of a turn, so that every outer edge lies along the rectangle's.
void PaintSector(Painter& painter, const AtlasRegion& region, const Rect& rect, float turns, Color color) {
    constexpr float Eighth = 0.125f;
    const auto at = [&](Vec2 share) { return Painter::Corner{rect.position + rect.size * share, share}; };
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(2 * Pi * turn), std::cos(2 * Pi * turn)};
        // Dividing by the larger component pushes the point out from the circle to the square: an
        // eighth of a turn lands on share (1, 1), the corner.
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const Painter::Corner center = at(Vec2(0.5f));
    for (float from = 0; from < turns; from += Eighth) {
        // The centre is given twice, which folds the quad into a triangle. A fill of 0.3 takes
        // three, ending at 0.125, 0.25 and 0.3.
        painter.DrawQuad(region, {center, onEdge(from), onEdge(std::min(from + Eighth, turns)), center},
                         color);
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(sprite.NativeSize());
}

void Image::Paint(Painter& painter, const Rect& rect) const {
    InterfaceAtlas& atlas = InterfaceAtlas::Current();
    const SpriteShape shape = sprite ? atlas.ShapeOf(sprite) : SpriteShape{rect.size};
    const Vec2 filled{fillAmount, 1};
    if (shape.IsSliced() && fillMethod == FillMethod::Horizontal) {
        PaintSliced(painter, sprite, shape, {rect.position, rect.size * filled}, color);
        return;
    }

    const Rect area = preserveAspect ? FitInside(rect, shape.size) : rect;
    const Vec2 stretch = area.size / shape.size;
    const float enlargement = std::min(std::max(stretch.x, stretch.y), FinestEnlargement);
    const AtlasRegion& region =
        sprite ? atlas.RegionOf(sprite, painter.PixelsPerUnit() * enlargement) : atlas.Blank();
    if (fillMethod == FillMethod::Radial) {
        PaintSector(painter, region, area, fillAmount, color);
    } else {
        // The picture is cut by the same share as the rectangle, so a half fill shows its left
        // half and does not squeeze it.
        painter.DrawRect(region, {area.position, area.size * filled}, color, {{}, filled});
    }
}
