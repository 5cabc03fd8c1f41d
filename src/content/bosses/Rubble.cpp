/*
 * Shapes lumpy rocks from a sphere and sets ready-made pieces round a point, for boss models and
 * break effects to share.
 */
#include "content/bosses/Rubble.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"

Model Rubble::Rock(Vec3 radii, int variant, int sides, int rings) {
    const auto roughen = [shift = 1.7f * variant](Vec3 p) {
        // The product of the two waves stays within -1 and 1, so a point moves to between 0.93 and
        // 1.15 of its distance: a rock can bulge 15% past `radii`.
        const float lump =
            std::sin(4.1f * p.x + 2.3f * p.y + shift) * std::cos(3.7f * p.z - 2.9f * p.y + shift);
        return p * (1.04f + 0.11f * lump);
    };
    return Shapes::Sphere(1, sides, rings).Turn({14, 25 * variant, 9}).Deform(roughen).Scale(radii).Faceted();
}

void Rubble::AddPieces(SceneObject& root, const MeshPtr& piece, const std::vector<MaterialPtr>& materials,
                       float radius) {
    constexpr int Count = 8;
    for (int i = 0; i < Count; ++i) {
        // Even pieces tilt 115 degrees from up and odd ones 50, so at radius 1 the tiers lie at
        // heights -0.42 and 0.64.
        const Quat outward = FromEuler({i % 2 ? 50 : 115, 360.f * i / Count, 0});
        SceneObject& part = root.AddChild("Piece", outward * Axis::Up * radius);
        part.GetTransform().SetLocalRotation(outward);
        part.GetTransform().SetLocalScale(Vec3(i % 3 ? 1 : 0.7f));
        part.AddComponent<MeshRenderer>(piece, materials);
    }
}
