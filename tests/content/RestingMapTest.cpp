#include "content/world/RestingMap.h"
#include "content/world/TileMeshes.h"
#include "support/EngineTest.h"
#include "support/MapDrawing.h"

namespace {

using enum Neighbour;

/// Faces lie on a side when their middle does: +X, +Z, −X and −Z, in the order of `Neighbours`.
bool LiesOnSide(Vec3 middle, Vec3 tileCenter, int side) {
    constexpr float Half = 0.5f;
    const Vec3 offset = middle - tileCenter;
    const float along[] = {offset.x, offset.z, -offset.x, -offset.z};
    const float across[] = {offset.z, offset.x, offset.z, offset.x};
    return std::abs(along[side] - Half) < 1e-3f && std::abs(across[side]) < Half;
}

std::vector<Vec3> Middles(const Model& model) {
    std::vector<Vec3> middles;
    for (const Model::Triangle& triangle : model.triangles) {
        Vec3 sum{};
        for (const std::uint32_t corner : triangle.corners) sum += model.vertices[corner].position;
        middles.push_back(sum / 3.f);
    }
    return middles;
}

std::vector<Vec3> Middles(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    std::vector<Vec3> middles;
    for (const SubMesh& subMesh : data.subMeshes) {
        for (std::size_t first = 0; first < subMesh.indices.size(); first += 3) {
            Vec3 sum{};
            for (std::size_t corner = first; corner < first + 3; ++corner)
                sum += data.vertices[subMesh.indices[corner]].position;
            middles.push_back(sum / 3.f);
        }
    }
    return middles;
}

/// Faces on one side of the tile centred at `tileCenter`, between two heights above its road surface.
int FacesOn(const std::vector<Vec3>& middles, Vec3 tileCenter, int side, float bottom, float top) {
    return static_cast<int>(std::ranges::count_if(middles, [&](Vec3 middle) {
        const float height = middle.y - tileCenter.y;
        return LiesOnSide(middle, tileCenter, side) && height > bottom && height < top;
    }));
}

struct WallCase {
    const char* tile;
    Neighbours beside;
    /// Triangles on each side, in the lower and the upper band of its walls.
    std::array<int, 4> lower;
    std::array<int, 4> upper;
};

TEST(RestingMapTest, ANeighbourHidesWhatLiesBelowItsEdge) {
    constexpr float RoadEdge = -0.035f;
    const WallCase cases[] = {
        {"ground", OpenAllRound, {2, 2, 2, 2}, {2, 2, 2, 2}},
        {"ground", {Ground, Road, Open, Ground}, {0, 0, 2, 0}, {0, 2, 2, 0}},
        {"road", OpenAllRound, {2, 2, 2, 2}, {0, 0, 0, 0}},
        {"road", {Road, Ground, Open, Road}, {0, 0, 2, 0}, {0, 0, 0, 0}},
    };
    for (const WallCase& wall : cases) {
        const bool isRoad = std::string_view(wall.tile) == "road";
        const auto middles = Middles(isRoad ? RoadTile(wall.beside) : GroundTile(false, wall.beside));
        // A road's walls end at its edge; a ground tile's have two bands, with colours of their own.
        const float between = isRoad ? RoadEdge : -0.1f;
        for (int side = 0; side < 4; ++side) {
            EXPECT_EQ(FacesOn(middles, {}, side, -1, between), wall.lower[side])
                << wall.tile << " side " << side;
            EXPECT_EQ(FacesOn(middles, {}, side, between, 1), wall.upper[side])
                << wall.tile << " side " << side;
        }
    }
    // A road's bevel lies inside its edge, so no neighbour hides it.
    const auto bevel = [](Vec3 middle) { return middle.y > RoadEdge && middle.y < 0; };
    EXPECT_EQ(std::ranges::count_if(Middles(RoadTile({Ground, Ground, Ground, Ground})), bevel), 8);
}

TEST(RestingMapTest, TheMapAtRestKeepsTheSidesAroundItsPondsAndAtItsEdges) {
    const MapLayout layout(MapDrawing({".v.v~v."}));
    const MapLayout::Cell pond{10, 4};
    const auto middles = Middles(*RestingMapMesh(layout));
    const auto center = [](MapLayout::Cell cell) { return MapLayout::PositionOf(cell); };

    // Each neighbour of the pond shows the side that faces it.
    EXPECT_GT(FacesOn(middles, center({10, 5}), 2, -1, 1), 0);
    EXPECT_GT(FacesOn(middles, center({10, 3}), 0, -1, 1), 0);
    EXPECT_GT(FacesOn(middles, center({9, 4}), 3, -1, 1), 0);
    EXPECT_GT(FacesOn(middles, center({11, 4}), 1, -1, 1), 0);
    // So do the tiles at the map's sides, toward the sea.
    EXPECT_GT(FacesOn(middles, center({10, 0}), 2, -1, 1), 0);
    // Between two grounds, nothing.
    EXPECT_EQ(FacesOn(middles, center({10, 0}), 1, -1, 1), 0);
    EXPECT_EQ(FacesOn(middles, center({10, 0}), 3, -1, 1), 0);

    const Bounds water = PondWaterMesh(layout)->GetBounds();
    EXPECT_THAT(water.Center(), IsNear({center(pond).x, SeaLevel, center(pond).z}));
    EXPECT_THAT(water.Size(), IsNear({1, 0, 1}));
}

}  // namespace
