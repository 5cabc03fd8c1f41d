#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/math/Math.h"
#include "platform/render/Bitmap.h"

/// A white picture of a letter.
struct GlyphBitmap {
    Bitmap bitmap;
    Vec2 lowerLeft;  ///< Pixels from the pen's position on the baseline.
};

/// One font file. Lengths are shares of the font size unless they say pixels.
class Font {
public:
    static constexpr float CapHeight = 0.66f;
    static constexpr float LineHeight = 1.05f;
    static constexpr float OutlineWidth = 0.085f;

    /// The game's typeface. Throws `AssetError` when it is not installed.
    explicit Font(bool bold);
    ~Font();

    /// How far the pen moves over `letter` when `next` follows it, kerning included.
    float Advance(char32_t letter, char32_t next);
    /// The letter's face, or the band around it. Empty for a blank.
    GlyphBitmap Rasterise(char32_t letter, int pixelSize, bool outline);

private:
    struct Face;

    std::unique_ptr<Face> measuring;
    std::unique_ptr<Face> drawing;
    std::map<std::pair<char32_t, char32_t>, float> advances;
};
