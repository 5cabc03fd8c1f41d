#include "content/world/TileMeshes.h"

#include "content/world/MapLayout.h"
#include "platform/render/shapes/Shapes.h"

namespace {

constexpr float Depth = 0.42f;  ///< From the road down to below the waterline.

/// A square shell through {half width, y} points.
Model SquareShell(std::vector<Vec2> profile) {
    for (Vec2& point : profile) point.x *= std::sqrt(2.f);
    return Shapes::Lathe(profile, 4).Faceted();
}

Model Top(float halfWidth, float height) {
    return Shapes::Plane(Vec2(2 * halfWidth)).At({0, height, 0});
}

MeshPtr BuildGroundTile(std::uint32_t shade) {
    return Model{
        Top(0.5f, GroundLift).Paint(shade),
        SquareShell({{0.5f, -0.1f}, {0.5f, GroundLift}}).Paint(0xC8CEC4, 0xF0F4EC).Slot(1),
        SquareShell({{0.5f, -Depth}, {0.5f, -0.1f}}).Paint(0xA88884, 0xE8A890).Slot(1),
    }
        .ToMesh();
}

}  // namespace

MeshPtr RoadTileMesh() {
    static const MeshPtr mesh =
        Model{
            Top(0.455f, 0),
            SquareShell({{0.5f, -0.035f}, {0.455f, 0}}).Paint(0xD9D2CC, 0xFFFFFF),
            SquareShell({{0.5f, -Depth}, {0.5f, -0.035f}}).Paint(0x857C84, 0xCFC6C0),
        }
            .ToMesh();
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
    static const MeshPtr meshes[] = {BuildGroundTile(0xFFFFFF), BuildGroundTile(0xF1F4F0)};
    return meshes[shaded];
}
