/*
 * Models and animates the mole, and also supplies its mound and its dynamite as separate models
 * for others to place. Design joins the body pieces, faces and four clips into one figure. Dive
 * takes the body down to the point from which PopUp brings it back, while Sniff and Throw play
 * above ground. The stick in the hand is no part of the design: the clips reach it by the name
 * "HeldStick", and Throw alone makes it visible.
 */
#include "content/bosses/mole/MoleFigure.h"

#include "content/figures/Humanoid.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;
using enum KeyEase;

namespace MoleFigure {

namespace {

constexpr std::uint32_t Fur = 0x5C6FB0;
constexpr std::uint32_t Muzzle = 0xE9CDE0;
constexpr std::uint32_t Pink = 0xFF8FAE;
constexpr std::uint32_t Vest = 0xFF7A1A;
constexpr std::uint32_t DarkEarth = 0x5E3A21;
constexpr std::uint32_t Earth = 0xA96C38;

constexpr Humanoid Build{.legLength = 0.3f,
                         .legRadius = 0.2f,
                         .torso = {0.8f, 0.78f, 0.68f},
                         .chest = 0.82f,
                         .headRadii = {0.76f, 0.64f, 0.68f},
                         .stoop = 0.12f,
                         .armLength = 0.62f,
                         .armRadius = 0.18f};
constexpr Vec3 NosePoint{0, -0.06f, 1.42f};  ///< In head radii.
// Dive ends here and PopUp starts here, so the two clips join without a jump.
constexpr Vec3 OutOfSight{0, -3.1f, 0};

Model HardHat() {
    // The lamp is tipped 80 degrees, so it looks forward and 10 degrees up. The hat's own tilt
    // raises that to 34.
    const Model lamp = Model{Cylinder(0.24f, 0.24f).Paint(Palette::DarkIron),
                             Dome(0.19f, 8, 2).At({0, 0.1f, 0}).Paint(0xE6FDFF)}
                           .Turn({80, 0, 0})
                           .At({0, 0.36f, 0.72f});
    const Model shell = Lathe(
        {{0, 0}, {1.02f, 0}, {1.02f, 0.07f}, {0.84f, 0.12f}, {0.74f, 0.42f}, {0.42f, 0.66f}, {0, 0.72f}}, 12);
    // The turn comes after the move, so the hat swings back about the middle of the head and stays
    // on its curve.
    return Model{shell.Paint(0xF5A800, 0xFFE14A), lamp}.At({0, 0.62f, 0}).Turn({-24, 0, 0});
}

Model Snout() {
    const Model tooth =
        Box({0.17f, 0.3f, 0.06f}).Turn({-22, 0, 0}).At({0.1f, -0.5f, 1.22f}).Paint(Palette::White);
    Model snout{Ellipsoid({0.5f, 0.32f, 0.56f}, 8, 5).At({0, -0.16f, 0.82f}).Paint(Muzzle), tooth.Paired()};
    // Two whiskers a side start from one point. Their tips end at -0.26 and 0, so one droops and
    // the other rises.
    for (const float lift : {-0.16f, 0.1f}) {
        snout.AddPair(Tube({{{0.35f, -0.14f, 1.12f}, 0.035f}, {{1.15f, lift - 0.1f, 1.15f}, 0}}, 3)
                          .Paint(Palette::White));
    }
    return snout;
}

Model Paw() {
    Model paw = Ellipsoid({0.3f, 0.28f, 0.17f}, 7, 4).Paint(Pink);
    // Each claw is pushed out before it is turned, so all three fan out from the middle of the
    // paw.
    for (const float angle : {-32.f, 0.f, 32.f}) {
        paw.Add(Cone(0.1f, 0.42f, 4).At({0, 0.2f, 0}).Turn({0, 0, angle}).Paint(Palette::Ivory));
    }
    return paw.Scale(1.15f).Turn({48, 38, 0}).At(Build.Hand() + Vec3(0.04f, 0, 0.1f)).On("ArmR");
}

Model SafetyVest() {
    // The bands meet edge to edge at -0.05 and 0.2. The scaling widens them by 4 percent but
    // leaves their heights alone, which lifts the vest off the torso without opening a seam.
    const Model bands{Build.Belt(-0.5f, -0.05f, 1, 10).Paint(Vest),
                      Build.Belt(-0.05f, 0.2f, 1, 10).Paint(0xF4FFD0),
                      Build.Belt(0.2f, 0.6f, 1, 10).Paint(Vest)};
    return bands.Scale({1.04f, 1, 1.04f});
}

AnimationClip EmptyHanded(AnimationClip clip) {
    // One key at zero holds the stick hidden for the whole clip, even if Throw was cut off before
    // it could hide the stick itself.
    return clip.Scale("HeldStick", {{0, Vec3(0)}});
}

/// A last hop with its arms up, and down the hole, where it stays.
AnimationClip Dive() {
    // The hop peaks at 0.3 of the clip, about 0.17 seconds in. The body makes one full turn, so it
    // ends up facing the way it began.
    return EmptyHanded(AnimationClip::Once(0.55f))
        .Move("Body", {{0, {}}, {0.3f, {0, 0.7f, 0}, Decelerate}, {1, OutOfSight, Accelerate}})
        .Rotate("Body", {{0.2f, {}}, {1, {0, 360, 0}, Accelerate}})
        .Rotate("ArmR", {{0, {}}, {0.4f, {0, 0, 110}}})
        .Mirror("ArmR", "ArmL");
}

AnimationClip PopUp() {
    // The body shoots past ground level to 0.45, dips to -0.1 and settles. The scale keys share
    // those times, so it is stretched at the top of the leap and squashed in the dip. The event
    // comes at 0.98, when the body is almost at rest.
    return EmptyHanded(AnimationClip::Once(0.7f))
        .Move("Body",
              {{0.1f, OutOfSight}, {0.5f, {0, 0.45f, 0}, Decelerate}, {0.75f, {0, -0.1f, 0}}, {1, {}}})
        .Scale("Body", {{0.3f, {0.8f, 1, 0.8f}},
                        {0.5f, {0.95f, 1.08f, 0.95f}},
                        {0.75f, {1.1f, 0.9f, 1.1f}},
                        {1, Vec3(1)}})
        .Rotate("ArmR", {{0.45f, {0, 0, 110}}, {0.9f, {}}})
        .Mirror("ArmR", "ArmL")
        .Event(0.98f, "MoleUpOnGround");
}

AnimationClip Sniff() {
    // The fixed tilt lifts the snout, and the slow and quick swings play on top of it. The nose
    // pulses at the same count of 4 as the quick nod, so they twitch together.
    return EmptyHanded(AnimationClip::Loop(0.65f))
        .Rotate("Head", {-8, 0, 0})
        .Swing("Head", {0, 24, 5})
        .Swing("Head", {3, 0, 0}, 4)
        .Pulse("Nose", Vec3(0.22f), 4)
        .Swing("Body", {0, 7, 0})
        .Swing("ArmR", {-12, 0, 8}, 2)
        .Mirror("ArmR", "ArmL", 0.25f)
        .Event(0.98f, "SniffLoopCompleted");
}

/// Fishes the dynamite out of the hole, holds it high, and hurls it.
AnimationClip Throw() {
    // Fractions of the 1.1 seconds. The stick grows while the arm is down in the hole and shrinks
    // to nothing in the last 0.02 before Release, about 0.81 seconds in. MoleThrowObject fires at
    // that same moment, so the held stick vanishes just as the throw is signalled. Moving Release
    // shifts the swing, the hiding and the event together.
    constexpr float Raised = 0.36f;
    constexpr float Drawn = 0.6f;
    constexpr float Release = 0.74f;
    return AnimationClip::Once(1.1f)
        .Scale("HeldStick",
               {{0.08f, Vec3(0)}, {0.22f, Vec3(1)}, {Release - 0.02f, Vec3(1)}, {Release, Vec3(0)}})
        .Rotate("ArmR", {{0, {}},
                         {0.12f, {10, 0, -25}},
                         {Raised, {0, 0, 92}},
                         {Drawn, {0, 25, 98}},
                         {Release, {0, -80, 35}, Accelerate},
                         {1, {}}})
        .Move("ArmR", {{0.12f, {}}, {Raised, {0.15f, 0.2f, 0}}, {Drawn, {0.15f, 0.2f, 0}}, {1, {}}})
        .Rotate("Body", {{0, {}},
                         {0.12f, {6, 0, -10}},
                         {Raised, {-6, 10, 10}},
                         {Drawn, {-14, 24, 12}},
                         {Release, {16, -24, 0}, Accelerate},
                         {1, {}}})
        .Rotate("Head", {{0, {}}, {Drawn, {0, -20, 0}}, {Release, {-12, 18, 0}}, {1, {}}})
        .Event(Release, "MoleThrowObject")
        .Event(0.98f, "ObjectThrowed");
}

/// Earth over `profile`, with clods strewn along two of its rings.
Model Heap(const std::vector<Vec2>& profile) {
    // A profile lists radius and height from the foot inward. Its first three points are read
    // below, so it needs at least that many.
    Model heap = Lathe(profile, 11).Paint(DarkEarth, Earth).Faceted();
    const Model clod = Sphere(0.2f, 5, 3).Turn({25, 0, 35}).Faceted();
    heap.Add(clod.Paint(Earth).At({profile[1].x, profile[1].y, 0}).Ring(7));
    // This row starts on Z and the one before on X, which keeps their clods from lining up.
    heap.Add(clod.Scale(0.85f).Paint(0xC9925A).At({0, profile[2].y, profile[2].x}).Ring(5));
    return heap.Add(clod.Scale(0.8f).Paint(0xB9BFCC).At({0, 0.06f, profile[0].x}).Ring(4).Turn({0, 25, 0}));
}

}  // namespace

Vec3 Grip() {
    return Build.Hand() + Vec3(0.2f, -0.15f, 0.25f);
}

Model Mound() {
    const Model open = Heap({{1.35f, -0.05f}, {1.15f, 0.2f}, {0.95f, 0.32f}, {0.75f, 0.06f}, {0, 0.03f}});
    // A blend shape pairs vertices by their order, so both profiles need the same number of
    // points; Heap gives them equal sides and clods. Point 1, for one, travels from radius 1.15
    // and height 0.2 to 0.85 and 0.34.
    const Model closed = Heap({{1.1f, -0.05f}, {0.85f, 0.34f}, {0.52f, 0.7f}, {0.25f, 0.92f}, {0, 0.98f}});
    return open.Morph(0, closed);
}

Model Dynamite() {
    const Model stick =
        Cylinder(0.16f, 1, 6).Paint(Palette::Crimson).PaintWhere(Palette::Ivory, [](Vec3 point) {
            // The stick is 1 long and centred, so its ends lie at 0.5 either way and only they
            // turn ivory.
            return std::abs(point.y) > 0.49f;
        });
    // The sticks stand 0.15 from the axis and are 0.16 thick in radius, so the band's 0.31 just
    // reaches their outer sides.
    return {stick.At({0.15f, 0, 0}).Ring(3), Cylinder(0.31f, 0.2f).Paint(Palette::Gold),
            Tube({{{0, 0.45f, 0}, 0.04f}, {{0, 0.68f, 0}, 0.04f}, {FuseTip, 0.04f}}, 3).Paint(Palette::Ink),
            Sphere(0.1f, 5, 3).At(FuseTip).Paint(0xFFF07A)};
}

FigureDesign Design() {
    const Head head = Build.GetHead();
    const Face::EyeStyle eyes{.size = 0.22f, .spacing = 0.42f, .pupil = 0.5f};
    const Model nose = Ellipsoid({0.27f, 0.22f, 0.22f}, 8, 5).At(NosePoint).Paint(0xF0527F, Pink);

    FigureDesign design = Build.Design();
    // The bone needs real units, while the nose is modelled in head radii, hence the scaling. Its
    // pivot falls on the middle of the nose, so the pulse in Sniff swells it in place.
    design.skeleton.push_back({"Nose", "Head", head.center + NosePoint * head.radii});
    design.skin = {head.Ball(14, 8), Build.Torso(10), Build.Arm(6).Paired(), Build.Leg().Paired()};
    design.skinColor = Color::Hex(Fur);
    design.gear = {head.Wear({HardHat(), Snout()}), head.Wear(nose).On("Nose"), SafetyVest(), Paw().Paired(),
                   Build.Boot().Paint(Pink).Paired()};
    design.face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 20)});
    design.deadFace = head.Wrap(Face::DeadEyes(eyes, Palette::White));
    // The idle state is the dive itself: the clip plays once and leaves the mole in its hole.
    design.states = {StateFor(AnimationType::MoleIdle, Dive()), StateFor(AnimationType::MoleHeadUp, PopUp()),
                     StateFor(AnimationType::MoleSniff, Sniff()),
                     StateFor(AnimationType::MoleThrow, Throw())};
    return design;
}

}  // namespace MoleFigure
