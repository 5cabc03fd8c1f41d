/*
 * Models the decorations in code from simple solids and registers one template per kind. Small
 * functions return Model values, which are turned, moved, ringed or mirrored and then joined, and
 * some are shared, such as the mound of two graves and the arch of two gates. Parts left in
 * material slot 0 are mostly painted in near-greys, while those with a colour of their own go to
 * slot 1. A model becomes a mesh when its template first runs, and later copies of that kind share
 * the mesh.
 */
#include "content/world/Decorations.h"

#include "flow/map/EnvironmentItem.h"
#include "foundation/enums/EnumExt.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/Templates.h"

// All but the gates stay low, so that none hides an enemy. They face the base, toward −Z.

namespace {

using namespace Shapes;

// A part whose colour must survive a change of theme has to be put in this slot, since an
// unassigned part stays in slot 0.
constexpr int OwnColors = 1;
constexpr std::uint32_t Leaf = 0x4E9E46;
constexpr std::uint32_t Bone = 0xF4ECD8;
constexpr std::uint32_t Hollow = 0x2C2338;

Model Spike(float radius, float height, int sides = 3) {
    // The profile runs from the rim at the ground to radius 0 at the top, which closes the spike
    // in a point.
    return Lathe({{radius, 0}, {0, height}}, sides).Faceted();
}

Model Tuft() {
    const Model blade = Spike(0.06f, 0.32f).Paint(0xB4B4B4, 0xFFFFFF);
    // The order matters: the blade leans, moves outward and is then repeated round the tuft's
    // axis. Ringed before the move, all four copies would shift to the same side.
    return {blade.Scale(1.2f), blade.Turn({0, 0, -26}).At({0.06f, 0, 0}).Ring(4)};
}

Model Pebbles() {
    const Model pebble = Dome(0.15f, 5, 2).Faceted().Paint(0xC4C4C4, 0xFFFFFF);
    return {pebble.Scale({1.3f, 1, 1}).At({-0.08f, 0, 0.06f}), pebble.Scale(0.6f).At({0.18f, 0, -0.1f})};
}

Model Flowers() {
    // The yellow centre is raised by 0.015, so it does not lie in one plane with the petals.
    const Model head = Model{Disc(0.06f, 4).At({0, 0, 0.075f}).Ring(5),
                             Disc(0.045f, 5).At({0, 0.015f, 0}).Paint(0xFFC83C).Slot(OwnColors)};
    // The head tips 20 degrees toward the base before it is lifted onto the stem. Turned after the
    // lift, it would swing away from the stem's top.
    const Model flower{head.Turn({-20, 0, 0}).At({0, 0.2f, 0}),
                       Spike(0.025f, 0.2f).Paint(Leaf).Slot(OwnColors)};
    return {flower.At({-0.14f, 0, 0.1f}), flower.Scale(0.85f).At({0.17f, 0, 0.02f}),
            flower.Scale(0.7f).At({0, 0, -0.18f})};
}

Model Toadstools() {
    // The spot is lifted by the cap's radius and then turned about the cap's centre, so it slides
    // down the dome and stays on its surface.
    const Model spot = Disc(0.04f, 4).At({0, 0.2f, 0}).Turn({0, 0, -42}).Ring(4);
    // The spots are joined before the cap is flattened, so they sink with it and keep their seat.
    const Model cap =
        Model{Dome(0.2f, 7, 2).Paint(0xD0D0D0, 0xFFFFFF), spot.Slot(OwnColors)}.Scale({1, 0.8f, 1});
    const Model one{cap.At({0, 0.17f, 0}),
                    Lathe({{0.085f, 0}, {0.06f, 0.2f}}, 5).Paint(Bone).Slot(OwnColors)};
    return {one.At({-0.08f, 0, 0.06f}), one.Scale(0.6f).Turn({0, 30, -12}).At({0.18f, 0, -0.12f})};
}

Model Shard(float height) {
    // Widest at 70 percent of the height: a shard of 0.5 swells to 0.11 at 0.35 and then runs to
    // its point.
    return Lathe({{0.06f, 0}, {0.11f, height * 0.7f}, {0, height}}, 4).Faceted().Paint(0x9C9CB4, 0xFFFFFF);
}

Model SmallCrystal() {
    return {Shard(0.42f).Turn({0, 20, 10}),
            Shard(0.3f).Scale(0.8f).Turn({-15, 0, -35}).At({0.08f, 0, -0.03f})};
}

Model LargeCrystal() {
    return {Shard(0.5f).Scale(1.45f).Turn({0, 15, 0}),
            Shard(0.42f).Turn({0, 0, -32}).At({0.09f, 0, 0}).Ring(3)};
}

Model Skull() {
    // Modelled for one eye, tilted to look forward and a little up, and mirrored to the other side
    // below.
    const Model socket =
        Disc(0.05f, 5).Turn({-68, -22, 0}).At({0.068f, 0.17f, -0.155f}).Paint(Hollow).Slot(OwnColors);
    return {Sphere(0.17f, 6, 4).At({0, 0.14f, 0}), Box({0.17f, 0.09f, 0.12f}).At({0, 0.045f, -0.13f}),
            socket.Paired()};
}

Model Mound() {
    // Flattened to 0.2 * 0.35 = 0.07 high, and shifted toward the base so that it lies in front of
    // the stone.
    return Dome(0.2f, 6, 1).Scale({1, 0.35f, 1.4f}).At({0, 0, -0.1f}).Paint(0x6A5560).Slot(OwnColors);
}

Model Headstone() {
    const Model stone = Extrusion(
        {{-0.17f, 0}, {0.17f, 0}, {0.17f, 0.34f}, {0.09f, 0.45f}, {-0.09f, 0.45f}, {-0.17f, 0.34f}}, 0.1f);
    // Turned upright to face the base. The stone is 0.1 deep, so at -0.055 the line stands 0.005
    // clear of its face and is not swallowed by it.
    const Model line = Plane({0.18f, 0.03f}).Turn({-90, 0, 0}).Paint(Hollow).Slot(OwnColors);
    const Model carved{stone.Paint(0xB8B8C4, 0xFFFFFF), line.At({0, 0.3f, -0.055f}),
                       line.At({0, 0.22f, -0.055f})};
    // The lean is applied before the mound is joined, so the earth stays level. The last scale
    // then covers both.
    return Model{carved.Turn({22, 0, 4}).At({0, 0, 0.15f}), Mound()}.Scale({1.5f, 1.3f, 1.1f});
}

Model GraveCross() {
    // The crossbar is slightly deeper than the upright, 0.085 against 0.08, so their faces do not
    // coincide where they cross.
    const Model cross{Box({0.1f, 0.62f, 0.08f}).At({0, 0.31f, 0}),
                      Box({0.36f, 0.1f, 0.085f}).At({0, 0.43f, 0})};
    return Model{cross.Paint(0xD0D0DC, 0xFFFFFF).Turn({20, 0, -8}).At({0, 0, 0.15f}), Mound()}.Scale(
        {1.5f, 1.2f, 1.1f});
}

Model Tomb() {
    // The lid rests on the box at 0.2 and is turned and shifted to look ajar. Its top is at 0.28,
    // where the green dome sits.
    return {Box({0.36f, 0.2f, 0.56f}).At({0, 0.1f, 0}).Paint(0xB0B0BC),
            Box({0.44f, 0.08f, 0.64f}).Turn({0, 10, 0}).At({0.02f, 0.24f, 0}),
            Dome(0.07f, 5, 1).At({0.02f, 0.28f, 0.12f}).Paint(0x9CFFC8).Slot(OwnColors)};
}

Model BarrelCactus() {
    const Model ball =
        Lathe({{0.14f, 0}, {0.21f, 0.15f}, {0.14f, 0.3f}, {0, 0.34f}}, 7).Faceted().Paint(0xB0B0B0, 0xFFFFFF);
    // Set just under the tip, which is at 0.34, so that the blossom does not float.
    return {ball, Dome(0.07f, 5, 1).At({0, 0.33f, 0}).Paint(0xFF8FB4).Slot(OwnColors),
            ball.Scale(0.5f).At({0.24f, 0, -0.1f})};
}

Model TallCactus() {
    // Each point carries its own radius, and the final 0 closes the tip. The arm starts on the
    // trunk's axis, so its open end is hidden inside.
    const Model arm = Tube(
        {{{0, 0, 0}, 0.06f}, {{0.2f, 0.02f, 0}, 0.065f}, {{0.23f, 0.22f, 0}, 0.06f}, {{0.23f, 0.27f, 0}, 0}},
        4);
    const Model trunk = Lathe({{0.1f, 0}, {0.115f, 0.62f}, {0, 0.74f}}, 6);
    // The second arm is mirrored and joins lower, at 0.2 instead of 0.32, so the two sides differ.
    return Model{trunk, arm.At({0, 0.32f, 0}), arm.Mirrored().At({0, 0.2f, 0})}.Paint(0xB8B8B8, 0xFFFFFF);
}

/// The dark that enemies step out of.
Model Doorway() {
    // Larger than the arch's opening, 1.1 by 1.7 against 1.04 by 1.55, and set back inside it, so
    // its edges stay behind the stone.
    return Plane({1.1f, 1.7f})
        .Turn({-90, 0, 0})
        .At({0, 0.85f, 0.48f})
        .Paint(0x171225, 0x40305C)
        .Slot(OwnColors);
}

Model Arch(float depth) {
    // A single outline that runs round both legs and the opening, so the arch needs no joints. The
    // shift is fixed at 0.3, the middle of a depth of 0.6.
    return Extrusion({{-0.82f, 0},
                      {-0.52f, 0},
                      {-0.52f, 1.2f},
                      {-0.3f, 1.55f},
                      {0.3f, 1.55f},
                      {0.52f, 1.2f},
                      {0.52f, 0},
                      {0.82f, 0},
                      {0.82f, 1.95f},
                      {-0.82f, 1.95f}},
                     depth)
        .Paint(0xB4B0BC, 0xFFFFFF)
        .At({0, 0, 0.3f});
}

Model CastleGate() {
    // Stands on the arch: 2.09 less half of 0.28 is 1.95, the arch's top. The outer pair at 0.64
    // ends flush with the arch's side at 0.82.
    const Model merlon = Box({0.36f, 0.28f, 0.6f}).At({0, 2.09f, 0.3f});
    const Model shield =
        Extrusion({{-0.17f, 0.16f}, {0.17f, 0.16f}, {0.17f, -0.05f}, {0, -0.22f}, {-0.17f, -0.05f}}, 0.06f);
    return {Arch(0.6f), merlon, merlon.At({0.64f, 0, 0}).Paired(), Doorway(),
            shield.At({0, 1.74f, -0.02f}).Paint(0xD8433C).Slot(OwnColors)};
}

Model TempleGate() {
    const Model pylon =
        Box({0.36f, 1.7f, 0.62f}).Taper(1.1f, 0.8f).At({0.68f, 0.85f, 0.3f}).Paint(0xC0B4A8, 0xFFFFFF);
    const Model sun = Cylinder(0.2f, 0.08f, 8).Turn({90, 0, 0}).At({0, 1.9f, -0.08f}).Paint(0xFFC83C);
    // The blue band is a little wider and deeper than the lintel it crosses, so it shows on the
    // faces.
    return {pylon.Paired(), Box({1.65f, 0.4f, 0.7f}).Taper(0.95f, 1.1f).At({0, 1.85f, 0.3f}), Doorway(),
            sun.Slot(OwnColors),
            Box({1.7f, 0.1f, 0.72f}).At({0, 1.66f, 0.3f}).Paint(0x2FB5B0).Slot(OwnColors)};
}

Model HornedGate() {
    const Model horn =
        Tube({{{0.6f, 1.85f, 0.3f}, 0.17f}, {{0.86f, 2.2f, 0.3f}, 0.12f}, {{0.74f, 2.65f, 0.3f}, 0}}, 5);
    // Moved whole into the second slot, so the skull on this gate does not take the chapter's
    // colour as the one on the ground does.
    return {Arch(0.55f), Doorway(), horn.Paint(Bone).Slot(OwnColors).Paired(),
            Skull().Scale(1.7f).Turn({-15, 0, 0}).At({0, 1.65f, 0.05f}).Slot(OwnColors)};
}

void Register(SpecialPointType type, Model (*model)()) {
    constexpr float LowestShadowCaster = 0.4f;
    Templates::Register(Varnook::EnumExt::ToString(type),
                        [type, model, mesh = MeshPtr()](SceneObject& root) mutable {
                            static const MaterialPtr plain = Material::Create("Decoration");
                            // The lambda is mutable so that it can keep the mesh it builds here,
                            // which avoids modelling a kind that no map uses.
                            if (!mesh) mesh = model().ToMesh();
                            // Two slots are filled even for a model that uses just one, and both
                            // begin with a single material shared between the decorations.
                            auto& renderer = root.AddComponent<MeshRenderer>(mesh, std::vector{plain, plain});
                            // Judged by the mesh before any scaling of the object: the tall cactus
                            // at 0.74 casts a shadow, the tomb at 0.35 does not.
                            renderer.castsShadows = mesh->GetBounds().Size().y > LowestShadowCaster;
                            root.AddComponent<EnvironmentItem>().environmentType = type;
                        });
}

}  // namespace

// The enum value gives both the template's name and the item's type, so pairing it with another
// function changes the look of existing points.
void RegisterDecorations() {
    using Type = SpecialPointType;
    Register(Type::Grass1, Tuft);
    Register(Type::Grass2, Pebbles);
    Register(Type::Crystal1, SmallCrystal);
    Register(Type::Crystal2, LargeCrystal);
    Register(Type::Flower1, Flowers);
    Register(Type::Flower2, Toadstools);
    Register(Type::Skull, Skull);
    Register(Type::Grave1, Headstone);
    Register(Type::Grave2, GraveCross);
    Register(Type::Grave3, Tomb);
    Register(Type::Cactus1, BarrelCactus);
    Register(Type::Cactus2, TallCactus);
    Register(Type::Gate1, CastleGate);
    Register(Type::Gate2, TempleGate);
    Register(Type::Gate3, HornedGate);
}
