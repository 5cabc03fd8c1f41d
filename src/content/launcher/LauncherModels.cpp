/*
 * Builds the launcher and its spear from painted primitive shapes, handing each piece back as a
 * finished model. Small helpers lay cylinders and outlines level, since both are made standing up.
 * The spear is split at z = 0: the shaft runs back from there and a prong runs forward, so the two
 * meet when they share an origin, and both take their colours from one table by phase.
 */
#include "content/launcher/LauncherModels.h"

#include "content/base/CastleColors.h"
#include "content/figures/Palette.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace LauncherModels {
namespace {

struct SpearFinish {
    std::uint32_t blade;
    std::uint32_t fitting;
};

// Indexed by `phase - 1`, so a phase has to be 1 to 4; a fifth phase needs a fifth row here first.
constexpr SpearFinish Finishes[] = {{0xF4F8FF, Palette::DarkIron},
                                    {0xF4F8FF, CastleColors::Blue},
                                    {0xFFE066, CastleColors::DeepBlue},
                                    {0x8FF4FF, Palette::Gold}};

// The cylinder is centred, so it is moved to the midpoint: from -1.7 to 0 it is 1.7 long and sits
// at -0.85.
Model Rod(float radius, float fromZ, float toZ) {
    return Cylinder(radius, toZ - fromZ, 6).Turn({90, 0, 0}).At({0, 0, (fromZ + toZ) / 2});
}

/// An outline in X and Z, `thickness` high.
Model Flat(std::vector<Vec2> outline, float thickness) {
    return Extrusion(std::move(outline), thickness).Turn({90, 0, 0});
}

/// A thin plate on a slightly larger dark one, which sets it off against any ground.
Model Outlined(const std::vector<Vec2>& outline, std::uint32_t color) {
    const Model plate = Flat(outline, 0.03f);
    // The dark plate grows about its own middle. Scaled about the origin instead, an outline that
    // lies off it would slide out from under the plate.
    const Vec3 middle = plate.GetBounds().Center();
    return {plate.Paint(color),
            plate.At(-middle).Scale(1.25f).At(middle + Axis::Down * 0.02f).Paint(Palette::Ink)};
}

}  // namespace

Model Carriage() {
    return {RoundedBox({1.3f, 0.2f, 0.58f}, 0.06f).At({0, -0.56f, 0}).Paint(CastleColors::Blue),
            Box({0.1f, 0.22f, 0.6f}).At({0.52f, -0.555f, 0}).Paint(Palette::Gold).Paired(),
            Cylinder(0.32f, 0.18f, 10).At({0, -0.4f, 0}).Paint(Palette::DarkIron)};
}

Model Stock() {
    const auto band = [](float z) {
        return Box({0.42f, 0.26f, 0.1f}).At({0, -0.2f, z}).Paint(Palette::Iron);
    };
    return {RoundedBox({0.38f, 0.22f, 2.5f}, 0.05f).At({0, -0.2f, -0.45f}).Paint(Palette::DarkWood),
            Box({0.07f, 0.06f, 2.3f}).At({0.14f, -0.07f, -0.48f}).Paint(Palette::Wood).Paired(), band(-0.75f),
            band(-1.35f)};
}

Model Wheel() {
    // The hub is longer than the wheel is thick, 0.19 to 0.13, so it shows by 0.03 on either side.
    return Model{Cylinder(WheelRadius, 0.13f, 10).Paint(Palette::DarkIron),
                 Cylinder(0.08f, 0.19f, 6).Paint(Palette::Gold)}
        .Turn({90, 0, 0});
}

Model Winch() {
    // Coils 0.1 apart with a tube radius of 0.05 just touch, and end at 0.15, short of the cheeks'
    // inner faces at 0.16.
    const Model coil = Torus(0.13f, 0.05f, 8, 4).Paint(Palette::OldIvory);
    const Model cheek = Cylinder(0.25f, 0.08f, 10).Paint(CastleColors::Blue);
    return Model{coil,
                 coil.At({0, 0.1f, 0}),
                 coil.At({0, -0.1f, 0}),
                 cheek.At({0, 0.2f, 0}),
                 cheek.At({0, -0.2f, 0}),
                 Cylinder(0.08f, 0.64f, 6).Paint(Palette::Gold)}
        .Turn({0, 0, 90});
}

Model Shaft(int phase, float width, float length) {
    const SpearFinish& finish = Finishes[phase - 1];
    // The crosspiece reaches 0.11 past `width` on either side, and the fletching follows `length`
    // to the tail.
    return {
        Rod(0.085f, -length, 0).Paint(CastleColors::PaleWood),
        RoundedBox({width + 0.22f, 0.17f, 0.18f}, 0.05f).Paint(finish.fitting),
        Outlined({{0, 0.6f}, {0.27f, 0.27f}, {0.27f, -0.06f}, {0, 0.1f}, {-0.27f, -0.06f}, {-0.27f, 0.27f}},
                 Palette::Ivory)
            .At({0, 0.02f, -length})};
}

Model Prong(int phase) {
    constexpr float BladeLength = 0.78f;
    const SpearFinish& finish = Finishes[phase - 1];
    const Model blade =
        Lathe({{0, 0}, {0.25f, 0.19f}, {0, BladeLength}}, 4, 10).Scale({1, 1, 0.55f}).Faceted();
    // Wider and longer than the blade, so that it shows around it as a dark rim.
    const Model edge = Flat({{0, -0.08f}, {0.28f, 0.18f}, {0, BladeLength + 0.14f}, {-0.28f, 0.18f}}, 0.02f);
    const Model head{blade.Turn({90, 0, 0}).Paint(finish.blade), edge.Paint(Palette::Ink)};
    // The rod ends at 0.27 and the blade starts at 0.17, an overlap that hides the joint. The
    // blade's tip then falls exactly on `ProngLength`.
    return {Rod(0.07f, 0, ProngLength - BladeLength + 0.1f).Paint(finish.fitting),
            head.At({0, 0, ProngLength - BladeLength})};
}

}  // namespace LauncherModels
