/*
 * Checks generated shapes by their geometry instead of by lists of vertices. Volume and
 * NormalsFaceOutward catch holes, triangles wound the wrong way and bad normals, and the expected
 * volumes come from the formulas for the ideal solids. The later tests turn models into meshes and
 * look at their slots, bones and blend shapes.
 */
#include "platform/core/Errors.h"
#include "platform/render/shapes/Shapes.h"
#include "support/EngineTest.h"

namespace {

using namespace Shapes;

/// Right only for a closed surface whose triangles all face outward.
float Volume(const Model& model) {
    float volume = 0;
    for (const auto& triangle : model.triangles) {
        const auto corner = [&](int i) {
            // The shift does not change the sum for a closed surface. Without it a face whose
            // plane passes through the origin would add nothing, so its absence would go
            // unnoticed.
            return model.vertices[triangle.corners[i]].position + Vec3(3, 5, 7);
        };
        // This is the signed volume of the tetrahedron between the triangle and the origin; the
        // parts outside the solid cancel out.
        volume += glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
    }
    return volume;
}

bool NormalsFaceOutward(const Model& model) {
    return std::ranges::all_of(model.triangles, [&](const Model::Triangle& triangle) {
        const auto corner = [&](int i) { return model.vertices[triangle.corners[i]]; };
        const Vec3 face =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        return glm::dot(face, corner(0).normal) > 0 && std::abs(Length(corner(0).normal) - 1) < 1e-3f;
    });
}

TEST(ShapesTest, SolidsAreClosedAndFaceOutward) {
    constexpr float Ball = 4 * Pi / 3;
    const std::vector<Vec2> notched{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    // The tube is two cones of radius 1 and length 3, so 2 * Pi. The tapered cylinder is Pi * 3 /
    // 3 * (1 + 0.5 + 0.25) = 1.75 * Pi. The notched outline has an area of 3, so 6 at depth 2.
    const std::vector<std::tuple<const char*, Model, float>> cases{
        {"box", Box({1, 2, 3}), 6},
        {"rounded box", RoundedBox({2, 2, 2}, 0.1f, 3), 7.95f},
        {"sphere", Sphere(1, 32, 24), Ball},
        {"capsule", Capsule(1, 4, 32, 12), Ball + 2 * Pi},
        {"downward limb", Limb({}, {0, -2, 0}, 1, 1, 32, 12), Ball + 2 * Pi},
        {"cylinder", Cylinder(1, 2, 32), 2 * Pi},
        {"cone", Cone(1, 3, 32), Pi},
        {"torus", Torus(2, 1, 32, 32), 4 * Pi * Pi},
        {"tube", Tube({{{0, 0, 0}, 0}, {{3, 0, 0}, 1}, {{6, 0, 0}, 0}}, 32), 2 * Pi},
        {"concave extrusion", Extrusion(notched, 2), 6},
        {"bevelled extrusion", Extrusion(notched, 2, 0.05f), 5.98f},
        {"mirrored", Box({1, 2, 3}).Turn({10, 20, 30}).Mirrored(), 6},
        {"tapered and faceted", Cylinder(1, 3, 32).Taper(1, 0.5f).Faceted(), 1.75f * Pi},
    };
    for (const auto& [name, model, volume] : cases) {
        // The leeway of 2% is for flat facets, which fall a little short of the curves they
        // follow.
        EXPECT_NEAR(Volume(model), volume, volume * 0.02f) << name;
        EXPECT_TRUE(NormalsFaceOutward(model)) << name;
    }
    // These are open surfaces, for which Volume would mean nothing.
    EXPECT_TRUE(NormalsFaceOutward({Disc(1), Plane({1, 2}), Dome(1), Polygon(notched)}));
}

TEST(ShapesTest, AMeshKeepsSlotsAndPutsAMirroredPartOnTheOtherBone) {
    const std::vector<BoneLayout> skeleton{
        {"Hips", "", {}}, {"ArmL", "Hips", {-2, 0, 0}}, {"ArmR", "Hips", {2, 0, 0}}};
    const Model arms = Box(Vec3(1)).At({2, 0, 0}).On("ArmR").Slot(1).Paired();
    const MeshPtr mesh = Model{Box(Vec3(1)), arms}.ToMesh(skeleton);

    // A box has 12 triangles, so 36 indices; the pair of arms shares slot 1 and has 72.
    EXPECT_EQ(mesh->Data().subMeshes.at(0).indices.size(), 36u);
    EXPECT_EQ(mesh->Data().subMeshes.at(1).indices.size(), 72u);
    ASSERT_EQ(mesh->BoneExtents().size(), 3u);
    // Extents are measured from their own bone. Had the mirrored arm stayed on ArmR, that bone's
    // boxes would lie at 0 and -4 and their centre would not be zero.
    for (const auto& extent : mesh->BoneExtents()) EXPECT_THAT(extent.bounds.Center(), IsNear({}));
    EXPECT_THROW(arms.On("Tail").ToMesh(skeleton), AssetError);
}

TEST(ShapesTest, ABlendShapeFollowsLaterPlacement) {
    const Model lid = Box(Vec3(1));
    // The sphere comes first and has no morph, so its offsets must be zero. The lid's offset of
    // (0, 1, 0) has to turn with the lid, and becomes (0, 0, 1).
    const MeshPtr mesh = Model{Sphere(1), lid.Morph(0, lid.At({0, 1, 0})).Turn({90, 0, 0})}.ToMesh();
    const auto& offsets = mesh->Data().blendShapes.at(0).positionOffsets;
    EXPECT_THAT(offsets.front(), IsNear({}));
    EXPECT_THAT(offsets.back(), IsNear({0, 0, 1}));
    EXPECT_THROW((void)lid.Morph(0, Sphere(1)), AssetError);
}

}  // namespace
