#include "content/world/TileMeshes.h"

#include <limits>

#include "content/world/MapLayout.h"
#include "platform/render/shapes/Shapes.h"

namespace {

constexpr float Depth = 0.42f;       ///< From the road down to below the waterline.
constexpr float RoadEdge = -0.035f;  ///< Where the road's bevel meets its sides.

/// A square shell through {half width, y} points.
Model SquareShell(std::vector<Vec2> profile) {
    for (Vec2& point : profile) point.x *= std::sqrt(2.f);
    return Shapes::Lathe(profile, 4).Faceted();
}

Model Top(float halfWidth, float height) {
    return Shapes::Plane(Vec2(2 * halfWidth)).At({0, height, 0});
}

/// The height up to which a neighbour covers the side that it touches.
float CoveredHeight(Neighbour neighbour) {
    switch (neighbour) {
        case Neighbour::Open:
            return -std::numeric_limits<float>::infinity();
        case Neighbour::Road:
            return RoadEdge;
        case Neighbour::Ground:
            return GroundLift;
    }
    return 0;
}

/// In the order of `Neighbours`.
int SideOf(Vec3 point) {
    if (std::abs(point.x) > std::abs(point.z)) return point.x > 0 ? 0 : 2;
    return point.z > 0 ? 1 : 3;
}

/// An upright band of the tile's sides, without its faces that the neighbours cover to its top.
Model Wall(float bottom, float top, const Neighbours& beside) {
    return SquareShell({{0.5f, bottom}, {0.5f, top}}).Without([&](Vec3 center) {
        return CoveredHeight(beside[SideOf(center)]) >= top;
    });
}

MeshPtr BuildGroundTile(bool shaded) {
    return GroundTile(shaded, OpenAllRound).ToMesh();
}

}  // namespace

Model RoadTile(const Neighbours& beside) {
    return {
        Top(0.455f, 0),
        SquareShell({{0.5f, RoadEdge}, {0.455f, 0}}).Paint(0xD9D2CC, 0xFFFFFF),
        Wall(-Depth, RoadEdge, beside).Paint(0x857C84, 0xCFC6C0),
    };
}

Model GroundTile(bool shaded, const Neighbours& beside) {
    return {
        Top(0.5f, GroundLift).Paint(shaded ? 0xF1F4F0 : 0xFFFFFF),
        Wall(-0.1f, GroundLift, beside).Paint(0xC8CEC4, 0xF0F4EC).Slot(1),
        Wall(-Depth, -0.1f, beside).Paint(0xA88884, 0xE8A890).Slot(1),
    };
}

MeshPtr RoadTileMesh() {
    static const MeshPtr mesh = RoadTile(OpenAllRound).ToMesh();
    return mesh;
}

MeshPtr ShoreMesh() {
    constexpr float Width = 0.3f;
    static const MeshPtr mesh = Shapes::Plane({1, Width})
                                    .Turn({-90, 0, 0})
                                    .Paint(Color::White(), Color::White().WithAlpha(0))
                                    .Turn({90, 0, 0})
                                    .At({0, SeaLevel + 0.03f - MapLayout::RoadHeight, 0.5f + Width / 2})
                                    .ToMesh();
    return mesh;
}

MeshPtr GroundTileMesh(bool shaded) {
    static const MeshPtr meshes[] = {BuildGroundTile(false), BuildGroundTile(true)};
    return meshes[shaded];
}
