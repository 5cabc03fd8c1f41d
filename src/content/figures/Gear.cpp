/*
 * Shapes weapons, a shield, horns and a cape from turned profiles, boxes and tubes. Most pieces
 * are modelled at unit size and scaled at the end, so their proportions hold at any length. Parts
 * overlap or share edges where they meet, which hides the joints.
 */
#include "content/figures/Gear.h"

#include "content/figures/Palette.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace {

/// From y = 0 to 1, with a ridge down each flat side.
Model Blade(float width) {
    // The turn must come before the flattening, which then squeezes the four-sided spike into two
    // edges and two ridges.
    return Lathe({{0.7f, 0}, {1, 0.7f}, {0, 1}}, 4)
        .Turn({0, 45, 0})
        .Scale({width, 1, width * 0.35f})
        .Faceted()
        .Paint(Palette::Steel, Palette::White);
}

Model Shaft(float from, float to, float radius) {
    return Lathe({{radius, from}, {radius, to}}, 4, 180).Paint(Palette::DarkWood);
}

}  // namespace

Model Gear::Sword(float length) {
    return Model{Blade(0.16f).Scale({1, 0.8f, 1}).At({0, 0.2f, 0}),
                 Box({0.42f, 0.09f, 0.13f}).At({0, 0.2f, 0}).Paint(Palette::Gold)}
        .Scale(length);
}

Model Gear::Club(float length) {
    // The stud's base at 0.15 lies inside the wood, about 0.19 thick at that height, so no gap
    // shows.
    const Model stud = Lathe({{0.07f, 0}, {0, 0.17f}}, 3).Turn({80, 0, 0}).At({0, 0.77f, 0.15f});
    return Model{Lathe({{0.05f, -0.1f}, {0.08f, 0.3f}, {0.2f, 0.82f}, {0, 1}}, 6, 90)
                     .Paint(Palette::DarkWood, Palette::Wood),
                 stud.Paint(Palette::Steel).Ring(4)}
        .Scale(length);
}

Model Gear::Spear(float length) {
    // The blade spans 0.65 to 1 and the shaft ends at 0.68, inside it. A spear of length 1.05 thus
    // has its tip 1.05 above the grip and its butt about 0.26 below.
    return Model{Shaft(-0.25f, 0.68f, 0.035f), Blade(0.1f).Scale({1, 0.35f, 1}).At({0, 0.65f, 0})}.Scale(
        length);
}

Model Gear::Torch(float length) {
    // The flame rises to 1.25, so a lit torch is taller than `length`.
    const Model flame = Lathe({{0, 0.5f}, {0.22f, 0.7f}, {0, 1.25f}}, 5, 120).Paint(0xFFF36B, 0xFF7A1A);
    return Model{Shaft(-0.15f, 0.6f, 0.07f), flame}.Scale(length);
}

Model Gear::RoundShield(float radius, std::uint32_t faceColor, std::uint32_t rimColor, int sides) {
    // The rim and face meet at (0.76, 0.16), so these numbers must change together. The boss
    // starts at 0.18, just under the face, which is about 0.21 high there. The last turn points
    // the front from +Y to +Z.
    return Model{Lathe({{0, -0.08f}, {1, 0}, {0.76f, 0.16f}}, sides).Paint(rimColor),
                 Lathe({{0.76f, 0.16f}, {0, 0.24f}}, sides).Paint(faceColor),
                 Lathe({{0.3f, 0.18f}, {0, 0.45f}}, 6).Paint(rimColor)}
        .Scale(radius)
        .Turn({90, 0, 0});
}

Model Gear::Horn(float length, float radius, int sides) {
    // Only the curve grows with `length`; the thickness comes from `radius` alone and tapers to a
    // point.
    return Tube({{{}, radius},
                 {Vec3(0.55f, 0.25f, 0) * length, radius * 0.78f},
                 {Vec3(0.62f, 0.95f, 0) * length, 0}},
                sides)
        .Paint(Palette::OldIvory, Palette::White);
}

Model Gear::Cape(Vec3 size) {
    // The profile runs down one side of the cloth and back up the other, giving it thickness. The
    // front half is cut away before scaling.
    const Model bell = Lathe({{0.5f, 0}, {0.95f, -1}, {1, -1}, {0.82f, -0.35f}, {0.55f, 0}}, 12);
    return bell.Without([](Vec3 point) { return point.z > 0; }).Scale(size);
}
