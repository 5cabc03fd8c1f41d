/*
 * Models the wall, its fittings, the pennant and the yard out of simple shapes, with no state kept
 * between calls. Each small part is shaped about its own origin, usually standing on y = 0, and
 * the function that uses it moves it into place, so turns and rings come before the move. The wall
 * and its fittings are placed by `DeckY`, while the yard is built at 0 and lowered to `YardY` as a
 * whole. Parts that exist on both sides are made once and paired.
 */
#include "content/base/Rampart.h"

#include "content/base/CastleColors.h"
#include "content/figures/Palette.h"
#include "platform/core/Random.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace Rampart {
namespace {

constexpr float ParapetDepth = 0.4f;
// Half its depth back from the edge, so that the parapet's front is flush with the wall's.
constexpr float ParapetZ = FrontZ - ParapetDepth / 2;
constexpr Vec3 TurretCenter{4.3f, DeckY, 0.7f};
constexpr Color Mortar = Color::Hex(0x9A93A6);

/// Courses of flat stones in running bond, facing +Y and centred on the origin.
Model Paving(Vec2 size, int rows, float stoneLength, Color light, Color dark) {
    constexpr float Joint = 0.05f;
    // Seeded by the number of rows, so a paving has the same shades in every run.
    RandomGenerator chance(rows);
    const float rowDepth = size.y / rows;
    Model paving;
    for (int row = 0; row < rows; ++row) {
        const float z = (row + 0.5f) * rowDepth - size.y / 2;
        // Odd rows start half a stone further left, and stones are cut at the edges. For width 2
        // and stones of 0.8, even rows have joints at -0.2 and 0.6, odd ones at -0.6 and 0.2.
        for (float x = -size.x / 2 - row % 2 * stoneLength / 2; x < size.x / 2; x += stoneLength) {
            const float left = std::max(x, -size.x / 2);
            const float right = std::min(x + stoneLength, size.x / 2);
            // Drops slivers under 0.1 wide; one narrower than the joint would get a negative width
            // below.
            if (right - left < 2 * Joint) continue;
            // Each stone is a joint smaller than its place, so the surface beneath shows between
            // them as mortar. The lift of 0.012 keeps the stones out of that surface's plane.
            paving.Add(Plane({right - left - Joint, rowDepth - Joint})
                           .At({(left + right) / 2, 0.012f, z})
                           .Paint(Lerp(light, dark, chance.Value())));
        }
    }
    return paving;
}

/// A block that stands on y = 0, with no faces below its middle bevel.
Model Block(Vec3 size) {
    // The box runs from -0.2 to `size.y`. The extra 0.2 puts the lower bevel under the ground,
    // where its faces are removed.
    return RoundedBox({size.x, size.y + 0.2f, size.z}, 0.06f)
        .At({0, size.y / 2 - 0.1f, 0})
        .Without([](Vec3 center) { return center.y < -0.12f; })
        .Faceted()
        .Paint(0xB9B2C4, 0xFFFFFF);
}

Model Parapet() {
    constexpr float Pitch = 0.93f;
    Model parapet = Block({2 * HalfWidth, 0.12f, ParapetDepth - 0.06f}).Paint(0xD5CFDB);
    // Starting at half a pitch keeps the spacing even across the middle, between -0.465 and 0.465.
    // The one at 4.185 is left out, since the turret at 4.3 takes its place.
    for (float x = Pitch / 2; x < HalfWidth - Pitch / 2; x += Pitch) {
        if (std::abs(x - TurretCenter.x) > 0.6f)
            parapet.AddPair(Block({0.6f, 0.42f, ParapetDepth}).At({x, 0, 0}));
    }
    return parapet.At({0, DeckY, ParapetZ});
}

Model Turret() {
    // The profile goes up the outside, over the rim at 0.36 and down to a floor at 0.26, closed at
    // radius 0. It starts 1.3 below the deck, so the drum also shows on the wall's face.
    const Model drum = Lathe({{0.62f, -1.3f},
                              {0.56f, 0.05f},
                              {0.7f, 0.2f},
                              {0.7f, 0.36f},
                              {0.48f, 0.36f},
                              {0.48f, 0.26f},
                              {0, 0.26f}},
                             12, 20);
    // The blocks stand at radius 0.59, midway between the rim's 0.48 and 0.7, and sink 0.02 into
    // it. The ring goes round the origin, so the move to the turret's place comes last.
    return Model{drum.Faceted().Paint(0xA49DB3, 0xEAE6EE),
                 Block({0.36f, 0.24f, 0.22f}).At({0, 0.34f, 0.59f}).Ring(6)}
        .At(TurretCenter);
}

Model Rails() {
    constexpr float HalfLength = 4.25f;
    Model rails;
    // Seven pairs, from 0.31 to 4.03, keep 0.62 between sleepers, across the middle too.
    for (float x = 0.31f; x < HalfLength; x += 0.62f) {
        rails.AddPair(Box({0.24f, 0.06f, RailGauge + 0.34f}).At({x, 0.03f, 0}).Paint(0x9C8672));
    }
    for (const float side : {-1.f, 1.f}) {
        // Rails span 0.04 to 0.12 in height, so they bite 0.02 into the sleepers, whose tops are
        // at 0.06.
        rails.Add(
            Box({2 * HalfLength, 0.08f, 0.1f}).At({0, 0.08f, side * RailGauge / 2}).Paint(Palette::Iron));
    }
    return rails.At({0, DeckY, RailZ});
}

/// Hangs from the origin, facing the camera.
Model Banner() {
    const auto cloth = [](float half, float drop, std::uint32_t color, float z) {
        return Polygon({{-half, 0}, {half, 0}, {half, -drop * 0.72f}, {0, -drop}, {-half, -drop * 0.72f}})
            .Paint(color)
            .At({0, 0, z});
    };
    // The layers are 0.01 apart so that none shares a plane with the next. The blue cloth is
    // smaller than the gold one, which leaves a gold border.
    return Model{cloth(0.34f, 0.95f, Palette::Gold, 0), cloth(0.27f, 0.85f, CastleColors::Blue, 0.01f),
                 Polygon({{0, -0.2f}, {0.14f, -0.42f}, {0, -0.64f}, {-0.14f, -0.42f}})
                     .Paint(Palette::Gold)
                     .At({0, 0, 0.02f}),
                 Cylinder(0.045f, 0.84f, 5).Turn({0, 0, 90}).Paint(Palette::DarkWood)}
        .Turn({-22, 180, 0});
}

Model Barrel() {
    // The iron condition picks two hoops, at heights 0.14 to 0.22 and 0.38 to 0.46. The profile
    // has points at those heights, so move both together.
    return Lathe({{0.22f, 0},
                  {0.28f, 0.14f},
                  {0.29f, 0.22f},
                  {0.29f, 0.38f},
                  {0.28f, 0.46f},
                  {0.22f, 0.6f},
                  {0.18f, 0.6f},
                  {0.18f, 0.56f},
                  {0, 0.56f}})
        .Paint(Palette::DarkWood, Palette::Wood)
        .PaintWhere(Palette::DarkIron,
                    [](Vec3 at) { return std::abs(std::abs(at.y - 0.3f) - 0.12f) < 0.04f; });
}

Model Crate() {
    // The pale panels are 0.58 long against the crate's 0.56, so they stand out by 0.01 on each
    // face they cross. The last move puts the underside on y = 0.
    return Model{RoundedBox(Vec3(0.56f), 0.04f).Faceted().Paint(Palette::Wood),
                 Box({0.42f, 0.58f, 0.42f}).Paint(CastleColors::PaleWood),
                 Box({0.42f, 0.42f, 0.58f}).Paint(CastleColors::PaleWood),
                 Box({0.62f, 0.6f, 0.08f}).Turn({0, 45, 0}).Paint(Palette::Wood)}
        .At({0, 0.28f, 0});
}

Model SpareSpears() {
    const Model spear = Model{Cylinder(0.04f, 1.3f, 5).Paint(CastleColors::PaleWood),
                              Cone(0.11f, 0.32f, 4).At({0, 0.62f, 0}).Faceted().Paint(Palette::Steel)}
                            .Turn({0, 0, -90});
    // The supports are 0.2 high and a shaft's radius is 0.04, so spears at 0.24 rest on them. The
    // shift in x by `z * 0.3` staggers their ends.
    Model rack = Box({0.12f, 0.2f, 0.85f}).At({0.35f, 0.1f, 0}).Paint(Palette::DarkWood).Paired();
    for (const float z : {-0.25f, 0.f, 0.25f}) rack.Add(spear.At({z * 0.3f, 0.24f, z}));
    return rack;
}

Model Stores() {
    return {Barrel().At({-3.4f, 0, -2.5f}),
            Barrel().At({-2.85f, 0, -2.85f}),
            Crate().Turn({0, 20, 0}).At({-3.5f, 0, -3.3f}),
            Crate().Turn({0, -12, 0}).At({3.4f, 0, -2.55f}),
            Barrel().At({3.5f, 0, -3.3f}),
            SpareSpears().Turn({0, 14, 0}).At({2.1f, 0, -3.1f}),
            Crate().Turn({0, 35, 0}).At({5.4f, 0, -2.7f}).Paired(),
            Barrel().At({6.1f, 0, -2.3f}).Paired()};
}

/// In front of the wall and behind it. Under the wall, whose footing stays below the yard's surface even
/// when it has fallen, none would show.
Model YardGround() {
    // The top is at -0.01, the same height at which `Yard` lays its paving.
    const auto slab = [](float backZ, float frontZ) {
        return Box({2 * HalfWidth, 1, frontZ - backZ}).At({0, -0.51f, (backZ + frontZ) / 2});
    };
    // The margin of 0.01 catches the slabs' end faces, whose centres lie right on `BackZ` and
    // `FrontZ`.
    const auto underWall = [](Vec3 center) { return center.z > BackZ - 0.01f && center.z < FrontZ + 0.01f; };
    return Model{slab(YardBackZ, BackZ), slab(FrontZ, FieldZ)}.Without(underWall).Paint(0x6F6578);
}

}  // namespace

Model Masonry() {
    constexpr float Depth = FrontZ - BackZ;
    constexpr float MiddleZ = (FrontZ + BackZ) / 2;
    constexpr float FaceHeight = DeckY - YardY;
    // The second paving is turned upright to cover the back of the wall, so its rows become
    // courses and its depth is the height from yard to deck.
    return {Box({2 * HalfWidth, DeckY, Depth}).At({0, DeckY / 2, MiddleZ}).Paint(Mortar),
            Paving({2 * HalfWidth, Depth}, 4, 0.93f, Color::White(), Color::Hex(0xDAD4DF))
                .At({0, DeckY, MiddleZ}),
            Paving({2 * HalfWidth, FaceHeight}, 3, 0.7f, Color::Hex(0xEDE8F0), Color::Hex(0xBDB5C8))
                .Turn({-90, 0, 0})
                .At({0, YardY + FaceHeight / 2, BackZ}),
            Parapet(), Turret().Paired()};
}

Model Fittings() {
    // Modelled about the pennant's place, 1.5 above the deck. The pole reaches 1.25 below that, so
    // its foot is at 0.25, just inside the turret's floor at 0.26.
    const Model flagpole = {Cylinder(0.04f, 1.5f, 5).At({0, -0.5f, 0}).Paint(Palette::DarkWood),
                            Sphere(0.09f, 6, 4).At({0, 0.3f, 0}).Paint(Palette::Gold)};
    return {Rails(), flagpole.At(PennantPosition(1)).Paired(),
            Banner().At({1.3f, DeckY - 0.04f, BackZ - 0.06f}).Paired(),
            Banner().At({3.6f, DeckY - 0.04f, BackZ - 0.06f}).Paired(),
            Banner().At({5.9f, DeckY - 0.04f, BackZ - 0.06f}).Paired()};
}

Model Pennant() {
    // The edge at the pole is at x = 0, so a turn of the pennant swings it about the pole.
    return Model{Extrusion({{0, 0.24f}, {0.75f, 0.2f}, {0.55f, 0}, {0.75f, -0.2f}, {0, -0.24f}}, 0.03f)
                     .Paint(CastleColors::Blue),
                 Box({0.1f, 0.48f, 0.05f}).At({0.14f, 0, 0}).Paint(Palette::Gold)};
}

// Both the poles and the pennants, which are separate objects, take their place from here, so they
// stay together. `side` is -1 or 1.
Vec3 PennantPosition(float side) {
    return {side * TurretCenter.x, DeckY + 1.5f, TurretCenter.z + 0.25f};
}

Model Yard() {
    constexpr float Depth = BackZ - YardBackZ;
    constexpr float ApronDepth = FieldZ - FrontZ;
    // Everything here is laid out with the yard's surface near 0, and the final move lowers it
    // all, stores included.
    return Model{YardGround(),
                 Paving({2 * HalfWidth, Depth}, 8, 0.8f, Color::Hex(0x9C92A3), Color::Hex(0x857B90))
                     .At({0, -0.01f, BackZ - Depth / 2}),
                 Paving({2 * HalfWidth, ApronDepth}, 1, 0.93f, Color::Hex(0xB8B0BC), Color::Hex(0xA098A8))
                     .At({0, -0.01f, FrontZ + ApronDepth / 2}),
                 Stores()}
        .At({0, YardY, 0});
}

}  // namespace Rampart
