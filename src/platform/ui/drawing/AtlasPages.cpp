/*
 * Packs bitmaps onto square pages in shelves that fill from left to right and stack downward. Add
 * pads the picture, takes a shelf with room from ShelfFor, writes the patch at the shelf's free
 * end and then moves that end along. The region it returns leaves out the rim.
 */
#include "platform/ui/drawing/AtlasPages.h"

namespace {

constexpr int ShelfHeightStep = 8;

/// Adds a transparent rim in the colour of the edge, so that filtering neither reaches a neighbour nor
/// darkens the edge.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap padded(picture.width + 2, picture.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        for (int x = 0; x < padded.width; ++x) {
            const int sourceX = std::clamp(x - 1, 0, picture.width - 1);
            const int sourceY = std::clamp(y - 1, 0, picture.height - 1);
            padded.At(x, y) = picture.At(sourceX, sourceY);
            if (sourceX != x - 1 || sourceY != y - 1) padded.At(x, y).a = 0;
        }
    }
    return padded;
}

}  // namespace

AtlasRegion AtlasPages::Add(const Bitmap& picture) {
    if (picture.pixels.empty()) return {};
    const Bitmap padded = WithRim(picture);
    // The reference holds only until another shelf is added, as the vector may then move its
    // elements.
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    pages[shelf.page]->AddPatch({padded, shelf.usedWidth, shelf.top});

    // Shelves count down from the page's top, uv counts up from its bottom, and the ones step over
    // the rim. A first picture 10 pixels high starts at (1, 2037).
    const Vec2 lowerLeft(shelf.usedWidth + 1, PageSize - (shelf.top + 1 + picture.height));
    shelf.usedWidth += padded.width;
    return {pages[shelf.page],
            {lowerLeft / Vec2(PageSize), Vec2(picture.width, picture.height) / Vec2(PageSize)}};
}

AtlasPages::Shelf& AtlasPages::ShelfFor(int width, int height) {
    // Rounds up to a multiple of the step: 33 becomes 40, and 40 stays.
    const int shelfHeight = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : shelves) {
        // For a needed height of 16, shelves of 16 and 24 will do, but one of 32 would waste too
        // much.
        const bool snug = shelf.height >= shelfHeight && shelf.height < 2 * shelfHeight;
        if (snug && shelf.usedWidth + width <= PageSize) return shelf;
    }

    // Without shelves, top starts at the page's end, so the test below opens the first page.
    int top = shelves.empty() ? PageSize : shelves.back().top + shelves.back().height;
    if (top + shelfHeight > PageSize) {
        pages.push_back(Texture::Sheet(PageSize));
        top = 0;
    }
    return shelves.emplace_back(Shelf{PageCount() - 1, top, shelfHeight});
}
