/*
 * Models the barrel by turning a stave's profile round the Y axis, then dressing one end with a
 * hoop and a disc and flipping a copy for the other. `Whole` adds the peepholes, while `Stave` and
 * `Lid` are separate pieces cut to the same measurements. A change to the shared constants
 * therefore reshapes the barrel and its pieces together, but the hoop's profile is in plain
 * numbers and must be refitted by hand.
 */
#include "content/bosses/goblin/BarrelModel.h"

#include "content/figures/Palette.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace BarrelModel {
namespace {

constexpr std::uint32_t PaleStave = 0xE0A052;
constexpr std::uint32_t DarkStave = 0xB56E30;
constexpr std::uint32_t HoopColor = 0x7A3CC4;
constexpr float BellyHalfLength = 0.27f;

Model Hoop() {
    // The first and last points lie inside the wall and the middle two outside it. At height 0.35
    // the wall's radius is about 0.55, between the hoop's 0.53 and 0.59, so the edges are buried
    // and show no gap.
    return Lathe({{0.53f, 0.35f}, {0.59f, 0.36f}, {0.545f, 0.52f}, {0.48f, 0.53f}}, Staves).Paint(HoopColor);
}

/// A dark hole with two yellow eyes in it, on the barrel's +Z side.
Model Peephole() {
    const Model eye = Model{Ellipsoid({0.11f, 0.11f, 0.05f}, 6, 3).Paint(0xFFE94A),
                            Ellipsoid({0.05f, 0.05f, 0.04f}, 4, 2).At({0, 0, 0.035f}).Paint(Palette::Ink)};
    // The eyes are paired side by side before the quarter turn, which stacks them along the
    // barrel's axis. The box's face ends at 0.515 + 0.07 = 0.585, just proud of the wall's 0.575.
    return Model{RoundedBox({0.56f, 0.32f, 0.14f}, 0.06f).Paint(Palette::Ink),
                 eye.At({0.125f, 0, 0.07f}).Paired()}
        .Turn({0, 0, 90})
        .At({0, 0, Radius - 0.06f});
}

}  // namespace

Model Lid() {
    return Cylinder(EndRadius - 0.02f, 0.06f, Staves).Paint(Palette::DarkWood);
}

Model Cask() {
    const Model wall = Lathe({{EndRadius, -HalfLength},
                              {Radius, -BellyHalfLength},
                              {Radius, BellyHalfLength},
                              {EndRadius, HalfLength}},
                             Staves);
    const auto everySecond = [](Vec3 point) {
        // The cosine completes a cycle every 72 degrees, two staves of 36, and is positive for
        // half of it. `Staves` must be even for the colours to alternate all the way round.
        return std::cos(std::atan2(point.x, point.z) * Staves / 2) > 0;
    };
    const Model end{Hoop(), Disc(EndRadius, Staves).At({0, HalfLength, 0}).Paint(Palette::DarkWood)};
    return {wall.Paint(PaleStave).PaintWhere(DarkStave, everySecond), end, end.Turn({0, 0, 180})};
}

Model Whole() {
    return {Cask(), Peephole().Ring(2)};
}

Model Stave() {
    // A tenth of the circumference at the ends, about 0.28; at the belly a tenth would be 0.36.
    const float width = 2 * Pi * EndRadius / Staves;
    const float bulge = Radius - EndRadius;
    // X is the thickness here, with 0 at the end radius and 0.125 at the belly. The turn by -90
    // degrees then points the bulge toward +Z.
    const Model plank = Extrusion({{-0.04f, -HalfLength},
                                   {0.03f, -HalfLength},
                                   {bulge, -BellyHalfLength},
                                   {bulge, BellyHalfLength},
                                   {0.03f, HalfLength},
                                   {-0.04f, HalfLength},
                                   {bulge - 0.08f, 0}},
                                  width);
    return plank.Turn({0, -90, 0}).Paint(DarkStave, PaleStave);
}

}  // namespace BarrelModel
