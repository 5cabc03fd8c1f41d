/*
 * Lays out styled text and draws it letter by letter, as shadow, outline and face. `Text::Paint`
 * reuses the cached layout while the text, format and size it was made for are unchanged, then
 * passes the placed letters to `PaintLetter`, which sets each glyph's quad relative to the pen.
 */
#include "platform/ui/Text.h"

#include "platform/ui/drawing/InterfaceAtlas.h"
#include "platform/ui/drawing/Painter.h"
#include "platform/ui/text/TextLayout.h"

namespace {

constexpr float ShadowDrop = 0.06f;  ///< Share of the font size.
constexpr float ItalicSlant = 0.2f;

enum class Layer { Shadow, Outline, Face };

void PaintLetter(Painter& painter, const PlacedLetter& letter, Vec2 origin, Layer layer, Color color) {
    const StyledLetter& style = letter.style;
    const AtlasGlyph& glyph = InterfaceAtlas::Current().GlyphOf(style.code, style.bold, layer != Layer::Face,
                                                                style.size * painter.PixelsPerUnit());
    const auto at = [&](Vec2 share) {
        Vec2 point = glyph.box.position + glyph.box.size * share;
        // Points are shares of the font size here: at 48 units, a corner at y = 0.7 leans 0.7 *
        // 0.2 * 48 = 6.72 units to the right.
        if (style.italic) point.x += point.y * ItalicSlant;
        if (layer == Layer::Shadow) point.y -= ShadowDrop;
        return Painter::Corner{origin + letter.pen + point * style.size, share};
    };
    painter.DrawQuad(glyph.region, {at({0, 0}), at({0, 1}), at({1, 1}), at({1, 0})}, color);
}

float AdvanceOf(const StyledLetter& letter, char32_t next) {
    return InterfaceAtlas::Current().GetFont(letter.bold).Advance(letter.code, next);
}

}  // namespace

struct Text::Cache {
    std::string text;
    TextFormat format;
    Vec2 area;
    std::vector<PlacedLetter> letters;
};

Text::Text() = default;

Text::~Text() = default;

void Text::Paint(Painter& painter, const Rect& rect) const {
    // `color`, `outlineColor` and the rectangle's position are left out of the test, as they are
    // applied while drawing.
    if (!cache || cache->text != text || cache->format != format || cache->area != rect.size) {
        cache = std::make_unique<Cache>(
            Cache{text, format, rect.size, LayOutText(text, format, rect.size, AdvanceOf)});
    }

    if (outlineColor.a > 0) {
        // Shadow and outline overlap, so they must fade faster to seem to fade with the face.
        const Color edge = outlineColor.WithAlpha(outlineColor.a * std::pow(color.a, 3.f));
        // Each layer is finished for the whole text before the next, so no letter's outline covers
        // a neighbour's face.
        for (const Layer layer : {Layer::Shadow, Layer::Outline}) {
            for (const PlacedLetter& letter : cache->letters)
                PaintLetter(painter, letter, rect.position, layer, edge);
        }
    }
    for (const PlacedLetter& letter : cache->letters) {
        // A tag's colour replaces `color` but is multiplied by its alpha, so that the whole text
        // fades together.
        const Color face =
            letter.style.color ? *letter.style.color * Color::White().WithAlpha(color.a) : color;
        PaintLetter(painter, letter, rect.position, Layer::Face, face);
    }
}
