/*
 * Measures and rasterises letters through SDL_ttf. Two faces of the same file are open: one stays
 * at a large fixed size for Advance, whose results are cached by letter pair, and the other
 * changes size with each call to Rasterise. Rasterise draws the plain letter first and, for an
 * outline, places the band around it.
 */
#include "platform/ui/text/Font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "platform/core/Errors.h"

namespace {

/// Large, so that widths rounded to whole pixels are still exact enough.
constexpr int MeasuringSize = 512;

std::string ToUtf8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shifted constant leaves the length marker in the low byte. For 0x20AC, trailing is 2 and
    // the lead is 0xE0 | 0x2 = 0xE2; the loop then adds 0x82 and 0xAC.
    std::string bytes{static_cast<char>(0xFF80 >> trailing | code >> 6 * trailing)};
    for (int index = trailing - 1; index >= 0; --index) {
        bytes += static_cast<char>(0x80 | (code >> 6 * index & 0x3F));
    }
    return bytes;
}

/// Cuts away the transparent margin, which is most of what the library returns.
GlyphBitmap Trimmed(const SDL_Surface& source, Vec2 lowerLeft) {
    const auto alphaAt = [&source](int x, int y) {
        // The pitch is in bytes and may exceed the visible width, so rows cannot be found from the
        // width.
        const auto* row = static_cast<const std::uint32_t*>(source.pixels) + y * source.pitch / sizeof(Pixel);
        return static_cast<std::uint8_t>(row[x] >> source.format->Ashift);
    };
    // Starting beyond both ends lets the first visible pixel set both corners; max stays at -1 if
    // there is none.
    glm::ivec2 min{source.w, source.h};
    glm::ivec2 max{-1};
    for (int y = 0; y < source.h; ++y) {
        for (int x = 0; x < source.w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            min = glm::min(min, {x, y});
            max = glm::max(max, {x, y});
        }
    }
    if (max.x < 0) return {};

    Bitmap cut(max.x - min.x + 1, max.y - min.y + 1, Pixel::From(Color::White()));
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) cut.At(x, y).a = alphaAt(min.x + x, min.y + y);
    }
    // Surface rows run downward and pen coordinates upward. In a surface 20 high whose last inked
    // row is 14, the lower edge rises by 5.
    return {std::move(cut), lowerLeft + Vec2(min.x, source.h - 1 - max.y)};
}

Vec2 SizeOf(const GlyphBitmap& glyph) {
    return {glyph.bitmap.width, glyph.bitmap.height};
}

}  // namespace

struct Font::Face {
    explicit Face(bool bold) {
        const char* path = bold ? BOLD_FONT_FILE : FONT_FILE;
        TTF_Init();  // Counted, like the matching TTF_Quit.
        font = TTF_OpenFont(path, MeasuringSize);
        if (!font) {
            // The destructor does not run when the constructor throws, so the count is given back
            // here.
            TTF_Quit();
            throw AssetError(fmt::format("The font {} cannot be read", path));
        }
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    /// Framed, so that no overhang of the first or last letter is counted.
    int FramedWidth(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(font, fmt::format("H {} H", text).c_str(), &width, nullptr);
        return width;
    }

    GlyphBitmap Draw(char32_t letter, int outlinePixels) const {
        // The outline setting stays with the font, so it is set even when it is 0; otherwise a
        // face drawn after a band would be outlined too.
        TTF_SetFontOutline(font, outlinePixels);
        int left = 0;
        int top = 0;
        TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> line(
            TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}), SDL_FreeSurface);
        if (!line) return {};
        // The line's picture grows to the left and upward for a letter that would stick out.
        const int baseline = std::max(TTF_FontAscent(font), top);
        // Gives the lower left of the untrimmed picture. An ascent of 15 and a height of 20 put
        // its lower edge 5 pixels below the baseline.
        return Trimmed(*line, {std::min(left, 0), baseline - line->h});
    }

    TTF_Font* font;
};

Font::Font(bool bold) : measuring(std::make_unique<Face>(bold)), drawing(std::make_unique<Face>(bold)) {}

Font::~Font() = default;

float Font::Advance(char32_t letter, char32_t next) {
    const auto [entry, isNew] = advances.try_emplace({letter, next});
    if (isNew) {
        const std::string follower = ToUtf8(next);
        // The frame and the follower are in both strings and cancel out, which leaves the letter's
        // advance and its kerning. A difference of 256 pixels is an advance of 0.5.
        const int pixels =
            measuring->FramedWidth(ToUtf8(letter) + follower) - measuring->FramedWidth(follower);
        entry->second = static_cast<float>(pixels) / MeasuringSize;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterise(char32_t letter, int pixelSize, bool outline) {
    TTF_SetFontSize(drawing->font, pixelSize);
    GlyphBitmap face = drawing->Draw(letter, 0);
    // A blank has no band either, and the centring below needs the face's size.
    if (!outline || face.bitmap.pixels.empty()) return face;

    GlyphBitmap band =
        drawing->Draw(letter, std::max(1, static_cast<int>(std::lround(pixelSize * OutlineWidth))));
    // Centres the band on the face: around a face 10 pixels wide, a band of 14 starts 2 pixels
    // further left.
    band.lowerLeft = face.lowerLeft + (SizeOf(face) - SizeOf(band)) * 0.5f;
    return band;
}
