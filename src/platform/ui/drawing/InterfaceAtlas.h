#pragma once

#include <array>
#include <map>
#include <optional>
#include <tuple>

#include "platform/core/EngineService.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/drawing/AtlasPages.h"
#include "platform/ui/text/Font.h"

/// What a sprite's file says about it, in canvas units.
struct SpriteShape {
    Vec2 size;
    Vec2 border;

    bool IsSliced() const { return border != Vec2(0); }
};

struct AtlasGlyph {
    AtlasRegion region;  ///< Without a page for a blank.
    Rect box;            ///< From the pen's position, in shares of the font size.
};

/// Every sprite and letter drawn so far. Each is rasterised when first drawn, near the size it is shown at,
/// so a run that draws nothing opens no font and decodes no picture.
class InterfaceAtlas : public EngineService<InterfaceAtlas> {
public:
    /// Throws `AssetError`.
    const SpriteShape& ShapeOf(const Sprite& sprite) { return EntryOf(sprite).shape; }
    /// With at least `pixelsPerUnit` pixels to each unit of its native size, as far as a page allows.
    const AtlasRegion& RegionOf(const Sprite& sprite, float pixelsPerUnit);
    const AtlasGlyph& GlyphOf(char32_t letter, bool bold, bool outline, float pixelSize);
    /// Plain white.
    const AtlasRegion& Blank();

    Font& GetFont(bool bold);
    int PageCount() const { return pages.PageCount(); }

private:
    struct SpriteEntry {
        SpriteShape shape;
        std::map<int, AtlasRegion> bySizeStep;
    };

    SpriteEntry& EntryOf(const Sprite& sprite);

    AtlasPages pages;
    AtlasRegion blank;
    std::map<std::string, SpriteEntry> sprites;
    std::map<std::tuple<char32_t, bool, bool, int>, AtlasGlyph> glyphs;
    std::array<std::optional<Font>, 2> fonts;  ///< Regular, bold.
};
