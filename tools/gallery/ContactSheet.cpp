/*
 * Composes the sheet in two passes: the first gives each picture its place and finds the full
 * size, the second pastes them onto a bitmap of that size.
 */
#include "ContactSheet.h"

#include <algorithm>

namespace {

constexpr int Gap = 2;
constexpr Color Backing = Color::Hex(0x20243A);

}  // namespace

Bitmap ContactSheet::Compose() const {
    struct Cell {
        const Bitmap* picture;
        int left;
        int top;
    };
    std::vector<Cell> cells;
    int width = 0;
    int height = 0;
    for (const auto& row : rows) {
        const int top = height;
        int left = 0;
        for (const Bitmap& picture : row) {
            cells.push_back({&picture, left, top});
            // Pictures 100 and 50 wide start at 0 and 102, and the row ends at 154, its last gap
            // included.
            left += picture.width + Gap;
            height = std::max(height, top + picture.height + Gap);
        }
        width = std::max(width, left);
    }

    Bitmap sheet(width, height, Pixel::From(Backing));
    for (const Cell& cell : cells) sheet.Paste(*cell.picture, cell.left, cell.top);
    return sheet;
}
