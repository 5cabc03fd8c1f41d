/*
 * Caches sprites and glyphs by size step and rasterises them into the shared pages on a miss.
 * RegionOf and GlyphOf turn the wanted size into a step, try to add an empty entry under it and
 * fill the entry only when it is new. A sprite's shape is read from its file once and kept by
 * name, with its pictures beneath it. The returned references point into map nodes, which later
 * insertions do not move.
 */
#include "platform/ui/drawing/InterfaceAtlas.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/storage/Assets.h"

namespace {

constexpr float SmallestGlyphPixels = 16;
constexpr float LargestGlyphPixels = 180;
constexpr float SmallestSpriteScale = 0.125f;

// Sizes are rounded up to steps of √2: few enough to share, close enough to shrink without mipmaps.
int SizeStep(float size) {
    // A size up to about 7% above a step still uses that step: 17 gives step 8, which is 16
    // pixels, while 18 gives step 9, about 22.6.
    constexpr float Tolerance = 0.2f;
    return static_cast<int>(std::ceil(2 * std::log2(size) - Tolerance));
}

float SizeAt(int step) {
    return std::exp2(step * 0.5f);
}

std::string FileOf(const Sprite& sprite) {
    return fmt::format("sprites/{}.svg", sprite.name);
}

/// The first two numbers of an attribute; 0 for any that is missing.
Vec2 NumbersOf(std::string_view element, std::string_view attribute) {
    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t start = element.find(opening);
    Vec2 numbers;
    if (start == element.npos) return numbers;

    const char* end = element.data() + element.size();
    const char* next = std::from_chars(element.data() + start + opening.size(), end, numbers.x).ptr;
    // A border of "12 8" gives (12, 8); after a single number y stays as it was.
    if (next != end && *next == ' ') std::from_chars(next + 1, end, numbers.y);
    return numbers;
}

SpriteShape ReadShape(const Sprite& sprite) {
    const std::string file = Assets::Read(FileOf(sprite));
    // If there is no such tag, root comes out empty and the size check below throws.
    const std::size_t start = std::min(file.find("<svg"), file.size());
    std::string root = file.substr(start, file.find('>', start) - start);
    // An attribute at the start of a line needs a space before it too, or NumbersOf would miss it.
    std::ranges::replace(root, '\n', ' ');

    const Vec2 size{NumbersOf(root, "width").x, NumbersOf(root, "height").x};
    // The negated test also refuses NaN, which from_chars can parse.
    if (!(size.x > 0 && size.y > 0)) throw AssetError(FileOf(sprite) + " states no width and height");
    return {size, NumbersOf(root, "data-border")};
}

}  // namespace

Vec2 Sprite::NativeSize() const {
    return InterfaceAtlas::Current().ShapeOf(*this).size;
}

InterfaceAtlas::SpriteEntry& InterfaceAtlas::EntryOf(const Sprite& sprite) {
    const auto found = sprites.find(sprite.name);
    if (found != sprites.end()) return found->second;
    return sprites.emplace(sprite.name, SpriteEntry{ReadShape(sprite)}).first->second;
}

const AtlasRegion& InterfaceAtlas::RegionOf(const Sprite& sprite, float pixelsPerUnit) {
    SpriteEntry& entry = EntryOf(sprite);
    // The lower bound also keeps zero and negative scales away from the logarithm.
    const int step = SizeStep(std::max(pixelsPerUnit, SmallestSpriteScale));
    const auto [region, isNew] = entry.bySizeStep.try_emplace(step);
    if (isNew) {
        const float longestSide = std::max(entry.shape.size.x, entry.shape.size.y);
        // Keeps the longest side within a page: at step 4, a scale of 4, a sprite 1000 units long
        // is drawn at 2.04 instead.
        const float scale = std::min(SizeAt(step), AtlasPages::LargestPicture / longestSide);
        const int width = static_cast<int>(std::ceil(entry.shape.size.x * scale));
        region->second = pages.Add(Bitmap::LoadSvg(Assets::PathToRead(FileOf(sprite)), width));
    }
    return region->second;
}

const AtlasGlyph& InterfaceAtlas::GlyphOf(char32_t letter, bool bold, bool outline, float pixelSize) {
    const int step = SizeStep(std::clamp(pixelSize, SmallestGlyphPixels, LargestGlyphPixels));
    const auto [glyph, isNew] = glyphs.try_emplace({letter, bold, outline, step});
    if (isNew) {
        const float pixels = std::round(SizeAt(step));
        const GlyphBitmap drawn = GetFont(bold).Rasterise(letter, static_cast<int>(pixels), outline);
        const Vec2 size(drawn.bitmap.width, drawn.bitmap.height);
        // Dividing by the rounded size that was drawn, such as 23 for step 9, makes the box
        // independent of the step. A blank letter gets a region without a page and is cached as
        // well.
        glyph->second = {pages.Add(drawn.bitmap), {drawn.lowerLeft / pixels, size / pixels}};
    }
    return glyph->second;
}

const AtlasRegion& InterfaceAtlas::Blank() {
    if (!blank.page) {
        blank = pages.Add(Bitmap(3, 3, Pixel::From(Color::White())));
        // All corners of a quad then sample the middle of the white patch, so no stretching brings
        // in its transparent rim.
        blank.uv = {blank.uv.Center(), {}};
    }
    return blank;
}

Font& InterfaceAtlas::GetFont(bool bold) {
    if (!fonts[bold]) fonts[bold].emplace(bold);
    return *fonts[bold];
}
