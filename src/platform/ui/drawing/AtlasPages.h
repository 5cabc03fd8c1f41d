#pragma once

#include <vector>

#include "platform/math/Geometry.h"
#include "platform/render/Texture.h"

/// Where a picture lies in the atlas.
struct AtlasRegion {
    TexturePtr page;
    Rect uv;
};

/// Packs pictures in rows into large textures, so that what is drawn from them shares draw calls.
class AtlasPages {
public:
    static constexpr int PageSize = 2048;
    /// The longest side a picture may have.
    static constexpr int LargestPicture = PageSize - 8;

    AtlasRegion Add(const Bitmap& picture);
    int PageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Shelf {
        int page;
        int top;
        int height;
        int usedWidth = 0;
    };

    Shelf& ShelfFor(int width, int height);

    std::vector<TexturePtr> pages;
    std::vector<Shelf> shelves;
};
