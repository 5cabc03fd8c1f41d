/*
 * Models the worm, her egg and her three clips. The Segments table drives both shape and skeleton:
 * Trunk makes a ball for each row and Design makes a bone at the same centre, so a changed row
 * alters both. Head, jaws, crown and frill are added to that chain. The clips move bones by name,
 * so a renamed bone must be changed there too, and they fire named events at the moments of
 * throwing and biting.
 */
#include "content/bosses/worm/WormFigure.h"

#include "content/figures/Face.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;
using enum KeyEase;

namespace WormFigure {

namespace {

constexpr std::uint32_t Violet = 0xA845F0;
constexpr std::uint32_t DeepViolet = 0x6A25BD;
constexpr std::uint32_t Pink = 0xFF77B7;
constexpr std::uint32_t Cream = 0xFFE3A6;
constexpr std::uint32_t Lime = 0xB4F53C;

// The centre is in the model's space, not relative to the parent, and serves as the bone's
// position as well.
struct Segment {
    const char* bone;
    const char* parent;
    Vec3 center;
    float radius;
};

/// The tail curls out to one side, where the camera sees it past the head.
constexpr Segment Segments[] = {
    {"Body", "", {0, 0.68f, 0.1f}, 0.74f},          {"Chest", "Body", {0, 1.35f, 0.12f}, 0.62f},
    {"Neck", "Chest", {0, 1.9f, 0.05f}, 0.52f},     {"Coil", "Body", {-0.2f, 0.6f, -0.7f}, 0.64f},
    {"Rump", "Coil", {0.35f, 0.52f, -1.3f}, 0.56f}, {"Tail", "Rump", {1.08f, 0.5f, -1.35f}, 0.48f},
    {"Whip", "Tail", {1.48f, 0.98f, -1.2f}, 0.39f}, {"Nest", "Whip", {1.5f, 1.48f, -1.1f}, 0.31f},
};
// Counts the leading rows of the table, Body, Chest and Neck, which get belly plates and arms;
// these rows must stay first.
constexpr std::size_t UprightSegments = 3;

Model BellyPlate(const Segment& segment) {
    // Shaped for a ball of radius 1 and then scaled to the segment, as are the arm and the thorn.
    return Ellipsoid({0.78f, 0.62f, 0.55f}, 8, 4)
        .At({0, 0.05f, 0.55f})
        .Scale(segment.radius)
        .Paint(0xF5BE78, Cream);
}

Model StubbyArm(const Segment& segment) {
    return Limb({0.8f, 0.1f, 0.3f}, {1.3f, 0.25f, 0.75f}, 0.26f, 0.2f, 5).Scale(segment.radius).Paint(Pink);
}

Model Thorn(const Segment& segment) {
    return Cone(0.32f, 0.75f, 5).At({0, 0.85f, 0}).Scale(segment.radius).Paint(0x62C22E, Lime);
}

Model Trunk() {
    Model trunk;
    for (std::size_t i = 0; i < std::size(Segments); ++i) {
        const Segment& segment = Segments[i];
        Model ring = Sphere(segment.radius, 10, 6);
        ring = i % 2 == 0 ? ring.Paint(DeepViolet, Violet) : ring.Paint(0xD2479E, Pink);
        if (i < UprightSegments) {
            ring.Add(BellyPlate(segment)).AddPair(StubbyArm(segment));
        } else if (segment.center.y < segment.radius * 1.5f) {
            // Thorns go to segments lying low: Coil passes with 0.6 under 0.96, while Whip fails
            // with 0.98 over 0.585, which keeps the raised tail tip and its nest clear.
            ring.Add(Thorn(segment));
        }
        trunk.Add(ring.At(segment.center).On(segment.bone));
    }
    return trunk;
}

Model Nest() {
    const Model petal = Cone(0.2f, 0.55f, 4).Turn({48, 0, 0}).Paint(0x62C22E, Lime).At({0, -0.15f, 0.14f});
    return petal.Ring(6).At(NestPoint).On("Nest");
}

Model Crown() {
    const Model point{Cone(0.17f, 0.42f, 4).Paint(Palette::Gold),
                      Sphere(0.08f, 4, 3).At({0, 0.42f, 0}).Paint(Palette::Crimson)};
    return Model{Cylinder(0.42f, 0.22f).Paint(Palette::Bronze, Palette::Gold),
                 point.Turn({14, 0, 0}).At({0, 0.08f, 0.3f}).Ring(5)}
        .At({0, 1, 0})
        .Turn({-14, 0, 0});
}

Model Frill() {
    Model frill;
    for (const float angle : {-48.f, -78.f, -108.f}) {
        frill.AddPair(Lathe({{0.1f, 0.7f}, {0.3f, 1.2f}, {0, 1.62f}}, 4, 120)
                          .Scale({1, 1, 0.4f})
                          .Paint(0xD2479E, 0xFFA9D4)
                          .Turn({0, 0, angle})
                          .At({0, 0, -0.2f}));
    }
    return frill;
}

/// Reaches forward from its hinge, and hooks inward.
Model Pincer(Vec3 hinge) {
    // The mesh is set at the point that Design also gives to the JawR bone, so the pincer turns
    // about its root.
    return Tube({{{0, 0, -0.1f}, 0.17f},
                 {{0.12f, -0.08f, 0.3f}, 0.16f},
                 {{0, -0.12f, 0.58f}, 0.1f},
                 {{-0.26f, -0.1f, 0.72f}, 0}})
        .Paint(Palette::OldIvory, Palette::Ivory)
        .At(hinge)
        .On("JawR");
}

/// The rules play this at a tenth of its speed.
AnimationClip Slither() {
    // In play the 0.12 second loop lasts 1.2 seconds. Phases that grow along the tail, from 0.05
    // at Coil to 0.55 at Whip, make the bend travel to its tip. The egg is held at size zero, so
    // the nest looks empty.
    return AnimationClip::Loop(0.12f)
        .Swing("Body", {0, 8, 7})
        .Pulse("Body", {0.04f, -0.04f, 0.04f}, 2)
        .Swing("Chest", {0, 0, -13}, 1, 0.1f)
        .Swing("Neck", {0, 0, 9}, 1, 0.3f)
        .Swing("Head", {4, -8, 5}, 1, 0.2f)
        .Swing("Coil", {0, -20, -7}, 1, 0.05f)
        .Swing("Rump", {0, 20, 0}, 1, 0.25f)
        .Swing("Tail", {0, -14, 6}, 1, 0.4f)
        .Swing("Whip", {8, 0, 10}, 1, 0.55f)
        .Swing("JawR", {0, 14, 0}, 2)
        .Mirror("JawR", "JawL")
        .Scale("NestEgg", {{0, Vec3(0)}});
}

/// She strains while the egg swells, draws the tail back and slings it. Played at half speed.
AnimationClip SlingEgg() {
    // The egg in the nest shrinks to nothing between 0.64 and 0.66, and ThrowEgg fires at 0.66, so
    // the nest empties just as the throw happens. At half speed, 0.66 of 0.8 seconds comes after
    // about 1.06 seconds.
    constexpr float Release = 0.66f;
    return AnimationClip::Once(0.8f)
        .Scale("NestEgg", {{0, Vec3(0)},
                           {0.3f, Vec3(1.15f)},
                           {0.4f, Vec3(1)},
                           {Release - 0.02f, Vec3(1)},
                           {Release, Vec3(0)}})
        .Scale("Body", {{0, Vec3(1)},
                        {0.25f, {1.1f, 0.88f, 1.1f}},
                        {0.55f, {1.08f, 0.9f, 1.08f}},
                        {0.7f, {0.95f, 1.1f, 0.95f}},
                        {1, Vec3(1)}})
        .Rotate("Chest",
                {{0, {}}, {0.3f, {-6, 20, 14}}, {0.55f, {-10, 25, 16}}, {0.72f, {16, -8, 0}}, {1, {}}})
        .Rotate("Head", {{0, {}}, {0.3f, {0, 25, 0}}, {0.55f, {-10, 10, 0}}, {0.72f, {-10, 0, 0}}, {1, {}}})
        .Rotate("Tail", {{0.3f, {}}, {0.55f, {-38, 0, -12}}, {0.7f, {30, 0, 8}, Accelerate}, {1, {}}})
        .Rotate("Whip", {{0.3f, {}}, {0.55f, {-25, 0, 0}}, {0.72f, {30, 0, 0}, Accelerate}, {1, {}}})
        .Swing("Nest", {0, 0, 7}, 7)
        .Event(Release, "ThrowEgg")
        .Event(0.98f, "WormMoveOn");
}

/// Rears back with her pincers wide and snaps down. The recoil lasts through the slide that follows.
AnimationClip Bite() {
    constexpr float Reared = 0.3f;
    constexpr float Snap = 0.42f;
    // Rears by back, snaps to down and recoils by half of back: lunge(24, 42) gives -24, 42, -12
    // and 0. Negative arguments reverse the motion. Head bends -22 against the 42 of Chest and 28
    // of Neck, which carry it, so it ends up 48 degrees down rather than 70.
    const auto lunge = [](float back, float down) -> AnimationClip::Keys {
        return {{0, {}},
                {Reared, {-back, 0, 0}},
                {Snap, {down, 0, 0}, Accelerate},
                {0.62f, {-back / 2, 0, 0}},
                {1, {}}};
    };
    return AnimationClip::Once(1.7f)
        .Rotate("Chest", lunge(24, 42))
        .Rotate("Neck", lunge(10, 28))
        .Rotate("Head", lunge(8, -22))
        .Rotate("Tail", lunge(-20, -25))
        .Rotate("JawR", {{0, {}}, {Reared, {0, 55, 0}}, {Snap, {0, -18, 0}, Accelerate}, {1, {}}})
        .Mirror("JawR", "JawL")
        .Scale("NestEgg", {{0, Vec3(0)}})
        .Event(Snap, "OnWormHitBase");
}

}  // namespace

Model Egg() {
    // Drawn one unit tall and scaled at the end, so EggHeight alone sets its size.
    const Model shell = Lathe(
        {{0, 0}, {0.24f, 0.05f}, {0.38f, 0.22f}, {0.41f, 0.42f}, {0.34f, 0.68f}, {0.19f, 0.91f}, {0, 1}}, 10,
        90);
    const Model spot = Ellipsoid({0.13f, 0.13f, 0.04f}, 6, 3).Paint(Violet);
    return Model{shell.Paint(0xFFD9A8, 0xFFFBEF), spot.At({0, 0.4f, 0.39f}).Ring(4),
                 spot.Scale(0.8f).Turn({-32, 0, 0}).At({0, 0.76f, 0.27f}).Ring(3).Turn({0, 45, 0})}
        .Scale(EggHeight);
}

FigureDesign Design() {
    const Head head{{0, 2.6f, 0.22f}, {0.82f, 0.7f, 0.72f}};
    const Face::EyeStyle eyes{.size = 0.3f, .spacing = 0.42f, .white = 0xFFF7B0};
    // Shared by the pincer's mesh and both jaw bones; the left one flips X to -0.5.
    const Vec3 hinge{0.5f, 2.33f, 0.66f};

    FigureDesign design{
        .skin = head.Ball(14, 8),
        .skinColor = Color::Hex(Violet),
        .gear = {Trunk(), Nest(), head.Wear({Crown(), Frill()}), Pincer(hinge).Paired()},
        .face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 18, 0x3B1470), Face::Snarl(0.4f)}),
        .deadFace = head.Wrap({Face::DeadEyes(eyes), Face::Gasp()}),
        .states = {StateFor(AnimationType::WormBossWalk, Slither()),
                   StateFor(AnimationType::WormBossEggAttack, SlingEgg()),
                   StateFor(AnimationType::WormBossBaseAttack, Bite())},
        .ragdollLimbs = {"Chest", "Head", "Coil", "Rump", "Tail"}};
    // Parents are added before their children: the segments, then Head on Neck, then the jaws on
    // Head.
    for (const Segment& segment : Segments)
        design.skeleton.push_back({segment.bone, segment.parent, segment.center});
    // The bone lies 0.4 below the head's centre, so the head nods from the neck.
    design.skeleton.push_back({"Head", "Neck", {0, 2.2f, 0.1f}});
    design.skeleton.push_back({"JawR", "Head", hinge});
    design.skeleton.push_back({"JawL", "Head", hinge * Vec3(-1, 1, 1)});
    return design;
}

}  // namespace WormFigure
