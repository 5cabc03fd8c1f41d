/*
 * Turns a few body measurements into joint positions, a skeleton and the parts that hang on it.
 * The positions build on one another, from the torso's middle to the shoulder and the hand, and
 * bones and parts are placed by the same ones, so a changed measurement moves both together.
 * Nothing is cached.
 */
#include "content/figures/Humanoid.h"

#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace {

constexpr float BellyHeight = -0.5f;
constexpr float ChestHeight = 0.6f;

}  // namespace

Humanoid Humanoid::Scaled(float factor) const {
    // Filled by position, so the order must match the fields in the header. `chest` is a ratio and
    // stays as it is.
    return {legLength * factor, legRadius * factor, torso * factor,     chest,
            headRadii * factor, stoop * factor,     armLength * factor, armRadius * factor};
}

Vec3 Humanoid::Center() const {
    // This puts the torso's bottom 0.3 of its half-height below the hips, so the legs start inside
    // it and no gap shows.
    return {0, legLength + torso.y * 0.7f, 0};
}

Vec3 Humanoid::Neck() const {
    return Center() + Vec3(0, torso.y * 0.85f, stoop / 2);
}

Vec3 Humanoid::Shoulder() const {
    return Center() + Vec3(torso.x * chest * 0.9f, torso.y * 0.5f, 0);
}

Vec3 Humanoid::Hand() const {
    return Shoulder() + Normalized({0.72f, -0.68f, 0.15f}) * armLength;
}

Vec3 Humanoid::Hip() const {
    return {torso.x * 0.52f, legLength, 0};
}

Head Humanoid::GetHead() const {
    return {Neck() + Vec3(0, headRadii.y * 0.88f, stoop / 2), headRadii};
}

float Humanoid::Height() const {
    return GetHead().center.y + headRadii.y;
}

FigureDesign Humanoid::Design() const {
    constexpr Vec3 OtherSide{-1, 1, 1};
    // Positions are in the figure's space, not relative to the parent. "Body" comes first because
    // `AddRagdoll` takes the first bone as the trunk.
    return {.skeleton = {{"Body", "", Center()},
                         {"Head", "Body", Neck()},
                         {"ArmL", "Body", Shoulder() * OtherSide},
                         {"ArmR", "Body", Shoulder()},
                         {"LegL", "Body", Hip() * OtherSide},
                         {"LegR", "Body", Hip()}},
            .ragdollLimbs = {"Head", "ArmL", "ArmR", "LegL", "LegR"}};
}

Model Humanoid::Torso(int sides) const {
    const Model unit = Lathe({{0, -1}, {1, BellyHeight}, {chest, ChestHeight}, {0, 1.1f}}, sides, 120);
    return unit.Scale(torso).At(Center()).On("Body");
}

Model Humanoid::Belt(float from, float to, float flare, int sides) const {
    const auto edge = [&](float y) {
        // The 0.06 keeps the band clear of the torso. At height 0.05, halfway from belly to chest,
        // the default chest gives 0.925 + 0.06 = 0.985.
        return Lerp(1.f, chest, InverseLerp(BellyHeight, ChestHeight, y)) + 0.06f;
    };
    std::vector<Vec2> profile{{edge(from) * flare, from}, {edge(to), to}};
    // A skirt shows its underside when its wearer lies down.
    if (flare > 1) profile.insert(profile.begin(), {0, from});
    return Lathe(profile, sides).Scale(torso).At(Center()).On("Body");
}

Model Humanoid::Arm(int sides) const {
    // Steps along the arm are counted in arm radii, so the fist keeps its shape at any arm length.
    const Vec3 along = Normalized(Hand() - Shoulder()) * armRadius;
    return Tube({{Shoulder() - along, armRadius},
                 {Hand() - along * 1.2f, armRadius},
                 {Hand() - along * 0.3f, armRadius * 1.55f},
                 {Hand() + along * 0.8f, armRadius * 1.2f},
                 {Hand() + along * 1.3f, 0}},
                sides)
        .On("ArmR");
}

Model Humanoid::Leg(int sides) const {
    return Tube({{{Hip().x, legRadius / 2, 0}, legRadius * 0.9f},
                 {Hip() + Axis::Up * legRadius, legRadius * 1.1f}},
                sides)
        .On("LegR");
}

Model Humanoid::Boot(int sides) const {
    return Lathe({{0, 0}, {1, 0}, {0.8f, 0.8f}, {0, 1.1f}}, sides, 80)
        .Scale(Vec3(1.45f, 1.6f, 2) * legRadius)
        .At({Hip().x, 0, legRadius * 0.55f})
        .On("LegR");
}

Model Humanoid::Body() const {
    return {GetHead().Ball(), Torso(), Arm().Paired(), Leg().Paired()};
}

Model Humanoid::Hold(const Model& item) const {
    // Turned before it is moved, so that the grip stays at the hand.
    return item.Turn({-2, 0, -26}).At(Hand()).On("ArmR");
}
