/*
 * Sorts tiles by Z and then X, cuts the sorted list into rows and shuffles within each row.
 */
#include "flow/map/TileRows.h"

#include <algorithm>

#include "foundation/collections/ListExt.h"

std::vector<std::vector<Ref<Transform>>> ShuffledTileRows(std::vector<Ref<Transform>> tiles) {
    std::ranges::stable_sort(tiles, {}, [](const Ref<Transform>& tile) {
        return std::pair(tile->Position().z, tile->Position().x);
    });
    std::vector<std::vector<Ref<Transform>>> rows;
    for (const auto& tile : tiles) {
        // Z is compared exactly: tiles at 1, 1 and 2 make two rows.
        if (rows.empty() || rows.back().front()->Position().z != tile->Position().z) rows.emplace_back();
        rows.back().push_back(tile);
    }
    for (auto& row : rows) Varnook::ListExt::Shuffle(row);
    return rows;
}
