/*
 * Welds a layout's road and ground tiles into one mesh and its ponds' water into another. For a
 * road or ground cell it looks at the four neighbours, takes the matching tile from a cache that
 * lasts as long as the program, and adds it at the cell's place. Other cells are left as holes,
 * through which the water shows.
 */
#include "content/world/RestingMap.h"

#include <map>
#include <tuple>

#include "content/world/TileMeshes.h"
#include "flow/map/LevelController.h"
#include "platform/render/shapes/Shapes.h"

namespace {

using Cell = MapLayout::Cell;

Neighbour NeighbourAt(const MapLayout& layout, Cell cell) {
    if (layout.IsRoad(cell)) return Neighbour::Road;
    return layout.IsGround(cell) ? Neighbour::Ground : Neighbour::Open;
}

// The order must be that of `Neighbours`: +X, +Z, −X, −Z. For row 3, the +Z side is therefore row
// 2.
Neighbours NeighboursOf(const MapLayout& layout, Cell cell) {
    // Rows run toward the base, which lies on −Z.
    return {
        NeighbourAt(layout, {cell.row, cell.column + 1}), NeighbourAt(layout, {cell.row - 1, cell.column}),
        NeighbourAt(layout, {cell.row, cell.column - 1}), NeighbourAt(layout, {cell.row + 1, cell.column})};
}

Model WithSlot(Model tile, RestingMapSlot slot) {
    return tile.Slot(static_cast<int>(slot));
}

Model BuildRestingTile(bool road, bool dark, const Neighbours& beside) {
    if (road) return WithSlot(RoadTile(beside), dark ? RestingMapSlot::DarkRoad : RestingMapSlot::LightRoad);
    // The ground's own slots, top and sides, follow on from the roads'.
    Model ground = GroundTile(dark, beside);
    // A ground tile comes with slot 0 for its top and 1 for its sides, so the enum must keep the
    // sides right after `GroundTop`.
    for (Model::Triangle& triangle : ground.triangles)
        triangle.slot += static_cast<int>(RestingMapSlot::GroundTop);
    return ground;
}

/// Maps are built during play, and most of their tiles are alike.
const Model& RestingTile(const MapLayout& layout, Cell cell) {
    // At most 2 × 2 × 3⁴ = 324 tiles gather here. Inserting into a `std::map` moves no other
    // entry, so references returned earlier stay valid.
    static std::map<std::tuple<bool, bool, Neighbours>, Model> built;
    const auto key = std::tuple(layout.IsRoad(cell), MapLayout::IsDark(cell), NeighboursOf(layout, cell));
    auto found = built.find(key);
    if (found == built.end()) found = built.emplace(key, std::apply(BuildRestingTile, key)).first;
    return found->second;
}

}  // namespace

MeshPtr RestingMapMesh(const MapLayout& layout) {
    Model map;
    for (const Cell& cell : MapLayout::Cells()) {
        if (layout.IsRoad(cell) || layout.IsGround(cell))
            map.Add(RestingTile(layout, cell).At(MapLayout::PositionOf(cell)));
    }
    return map.ToMesh();
}

MeshPtr PondWaterMesh(const MapLayout& layout) {
    Model water;
    for (const Cell& cell : MapLayout::Cells()) {
        if (!layout.IsPond(cell)) continue;
        const Vec3 middle = MapLayout::PositionOf(cell);
        water.Add(Shapes::Plane(Vec2(1)).At({middle.x, SeaLevel, middle.z}));
    }
    return water.triangles.empty() ? nullptr : water.ToMesh();
}
