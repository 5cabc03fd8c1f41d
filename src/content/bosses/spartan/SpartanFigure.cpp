/*
 * Dresses a stock humanoid as a Spartan and gives him six clips. The living boss's shields are not
 * part of the model, so the clips steer only the bone that is there for them: `Stowed` holds it on
 * his back, and `Brace` swings it between there and the guard in front. `Summon` leads into the
 * guard, `HoldTheLine` keeps it and `Stow` leads out of it, so the poses where they meet have to
 * agree. Named events mark moments in some of the clips.
 */
#include "content/bosses/spartan/SpartanFigure.h"

#include "content/bosses/spartan/ShieldModels.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace SpartanFigure {

namespace {

constexpr Humanoid Captain{.legLength = 0.82f,
                           .legRadius = 0.19f,
                           .torso = {0.54f, 0.64f, 0.44f},
                           .chest = 1.4f,
                           .headRadii = {0.56f, 0.55f, 0.54f},
                           .stoop = 0.1f,
                           .armLength = 0.72f,
                           .armRadius = 0.18f};
constexpr std::uint32_t Hair = 0x33263B;
constexpr std::uint32_t DeepRed = 0xA81428;
constexpr std::uint32_t BrightRed = 0xFF4A45;

// The shield bone's pose with the shields on his back.
constexpr Vec3 StowedAngles{0, 180, 0};
constexpr Vec3 StowedOffset{0, 0.55f, 0.22f};

/// A fan of plumes from ear to ear.
Model Crest(const Head& head) {
    constexpr int Plumes = 9;
    const Model plume =
        Lathe({{0.16f, 1}, {0.33f, 1.85f}, {0.22f, 2.08f}, {0, 2.15f}}, 5, 120).Scale({1, 1, 0.7f});
    Model crest;
    for (int i = 0; i < Plumes; ++i) {
        // The plumes stand 16 degrees apart, from -64 to 64. Numbers 2 and 6, counted from 0, are
        // pale, which puts them evenly at -32 and 32.
        const Model painted =
            i % 4 == 2 ? plume.Paint(Palette::OldIvory, Palette::White) : plume.Paint(DeepRed, BrightRed);
        crest.Add(painted.Turn({0, 0, Lerp(-64.f, 64.f, static_cast<float>(i) / (Plumes - 1))}));
    }
    // The torus is stood upright first, so that the cut at y = 0 takes away its lower half and
    // leaves an arch from ear to ear.
    const Model ridge =
        Torus(1.13f, 0.2f, 12, 4).Turn({90, 0, 0}).Without([](Vec3 point) { return point.y < 0; });
    return head.Wear(crest.Add(ridge.Paint(Palette::Bronze)).Turn({-24, 0, 0}));
}

Model Helmet(const Head& head) {
    const Model cheekGuard =
        Ellipsoid({0.2f, 0.6f, 0.5f}, 6, 4).Turn({0, -25, -10}).At({0.88f, -0.15f, 0.25f});
    const Model noseGuard =
        Face::Patch({{-0.13f, 0.62f}, {0.13f, 0.62f}, {0.07f, -0.08f}, {-0.07f, -0.08f}}, Palette::Gold, 4);
    return {head.Cap(84, 48, 12).Paint(Palette::Bronze, Palette::Gold),
            head.Wear(cheekGuard).Paint(Palette::Bronze, Palette::Gold).Paired(), head.Wrap(noseGuard),
            Crest(head)};
}

Model Beard(const Head& head) {
    const Model chin =
        Tube({{{0, -0.35f, 0.4f}, 0.62f}, {{0, -0.75f, 0.75f}, 0.48f}, {{0, -1.1f, 1.25f}, 0}}, 7);
    const Model whisker =
        Tube({{{0, 0.04f, 0.98f}, 0.09f}, {{0.28f, -0.06f, 1}, 0.14f}, {{0.66f, 0.1f, 0.92f}, 0}}, 5);
    return head.Wear({chin, whisker.Paired()}).Paint(Hair);
}

Model Cuirass() {
    const Model plate = RoundedBox({0.46f, 0.34f, 0.16f}, 0.06f)
                            .Turn({8, 18, 0})
                            .At(Captain.Center() + Vec3(0.24f, 0.18f, 0.5f));
    return {Captain.Torso(10).Paint(Palette::DarkIron, Palette::Iron),
            plate.Paint(Palette::Iron, Palette::Steel).Paired().On("Body"),
            Captain.Belt(-0.55f, -0.3f, 1, 10).Paint(Palette::Leather)};
}

Model Kilt() {
    const Model strap =
        Box({0.27f, 0.46f, 0.05f}).Turn({-20, 0, 0}).At({0, -0.54f, 0.56f}).Paint(DeepRed, BrightRed);
    // The order matters: the ring is made round first and then scaled to 1.05 by 0.9, so the
    // straps follow an oval waist. The slant of -20 degrees has already swung their lower ends
    // outward.
    return strap.Ring(10).Scale({1.05f, 1, 0.9f}).At(Captain.Center()).On("Body");
}

Model Armlets() {
    const Model pauldron = Dome(0.33f, 8, 2).Turn({0, 0, -30}).At(Captain.Shoulder() + Vec3(0.03f, 0.02f, 0));
    const Vec3 along = Captain.Hand() - Captain.Shoulder();
    // `along` is not normalized, so 0.66 is a share of the way to the hand and not a distance.
    const Model bracer = Cylinder(0.21f, 0.16f, 6).Toward(along).At(Captain.Shoulder() + along * 0.66f);
    return Model{pauldron.Paint(Palette::Bronze, Palette::Gold), bracer.Paint(Palette::Leather)}.On("ArmR");
}

Model Greave() {
    return Lathe({{0.2f, 0.2f}, {0.25f, 0.55f}}, 7)
        .At({Captain.Hip().x, 0, 0})
        .Paint(Palette::Gold)
        .On("LegR");
}

/// The living Spartan's shields are objects of their own; the ragdoll wears this one.
Model SlungShield() {
    return ShieldModels::Round()
        .Turn({-ShieldLean, 0, 0})
        .At(ShieldCenter)
        .Turn(StowedAngles)
        .At(StowedOffset)
        .On(ShieldBone);
}

// The bone at rest is already turned as in the guard, so a clip that left it alone would show the
// shields in front.
AnimationClip Stowed(AnimationClip clip) {
    return clip.Rotate(ShieldBone, StowedAngles).Move(ShieldBone, StowedOffset);
}

/// Eases into the crouch behind the shields, or out of it: the guard is full at `braced` and gone at `easy`.
AnimationClip& Brace(AnimationClip& clip, float easy, float braced) {
    // Keys must run forward in time, so the pair is swapped when the guard comes first. `Summon`
    // goes from easy at 0.6 to braced at 0.95, and `Stow` from braced at 0 to easy at 0.9.
    // `HoldTheLine` puts easy at -1, before the clip begins, so the guard is full from its start.
    const auto between = [&](Vec3 atEase, Vec3 onGuard) {
        const Keyframe one{easy, atEase};
        const Keyframe other{braced, onGuard};
        return easy < braced ? AnimationClip::Keys{one, other} : AnimationClip::Keys{other, one};
    };
    constexpr float Crouch = 0.14f;
    // The shield bone hangs from the body, so it rises by the 0.14 that the body sinks and the
    // shields keep their height. Its turn starts from -180, the same pose as the stowed 180, which
    // makes it swing round by the other side.
    return clip.Move("Body", between({}, {0, -Crouch, 0}))
        .Move(ShieldBone, between(StowedOffset, {0, Crouch, 0}))
        .Rotate(ShieldBone, between(-StowedAngles, {}))
        .Rotate("LegR", between({}, {18, 0, 26}))
        .Rotate("LegL", between({}, {-18, 0, -26}))
        .Rotate("ArmL", between({}, {-35, 75, 0}))
        .Rotate("ArmR", between({}, {0, 0, 8}))
        .Rotate("Head", between({}, {-12, 0, 0}));
}

AnimationClip March() {
    const StockClips::Gait gait{
        .seconds = 0.9f, .stride = 38, .armSwing = 14, .lean = -2, .waddle = 3, .bounce = 0.03f};
    return Stowed(StockClips::Walk(Captain, gait).Swing("ArmL", {20, 0, 0}));
}

/// Thrusts his spear at the sky and roars, then swings the shields round.
AnimationClip Summon() {
    constexpr float Up = 0.25f;
    constexpr float Roared = 0.6f;
    constexpr float Armed = 0.95f;
    // A pose that is reached at 0.25, held to 0.6 and let go by 0.95. `Brace` starts at 0.6, so
    // the arms come down while the shields come round, and the event fires once the guard is full.
    const auto roar = [](Vec3 pose) {
        return AnimationClip::Keys{{0, {}}, {Up, pose}, {Roared, pose}, {Armed, {}}};
    };
    AnimationClip clip = AnimationClip::Once(1.1f);
    return Brace(clip, Roared, Armed)
        .Move("ArmR", roar({0.05f, 0.5f, 0}))
        .Rotate("ArmR", roar({0, 0, 8}))
        .Rotate("ArmL", roar({0, 0, -95}))
        .Rotate("Head", roar({-24, 0, 0}))
        .Move("Body", roar({0, 0.1f, 0}))
        .Scale("Body", {{0, Vec3(1)}, {Up, Vec3(1.08f)}, {Roared, Vec3(1.08f)}, {Armed, Vec3(1)}})
        .Swing("Head", {0, 7, 0}, 5)
        .Event(Armed, "OnSpartanArmedUp");
}

/// Beats time with his spear, and peers over the rim.
AnimationClip HoldTheLine() {
    AnimationClip clip = AnimationClip::Loop(1.4f);
    return Brace(clip, -1, 0)
        .Hop("ArmR", 0.22f, 2)
        .Sway("Body", {0, 0.025f, 0}, 2)
        .Swing("Head", {0, 14, 0})
        .Event(0.98f, "SpartanEndSkill");
}

AnimationClip Stow() {
    constexpr float Slung = 0.9f;
    // Starts in full guard, as `HoldTheLine` leaves it; the event waits until the shields are on
    // his back again.
    AnimationClip clip = AnimationClip::Once(StowSeconds);
    return Brace(clip, Slung, 0).Event(Slung, "SetSpartanSpeedDefault");
}

/// The spear arm is held down, or the point would sweep across his face.
AnimationClip Kick() {
    return Stowed(StockClips::Kick(Captain, "OnSpartanHitBase", 1.2f)
                      .Rotate("ArmR", {{0, {}}, {0.42f, {0, 0, -15}}, {0.65f, {0, 0, -45}}, {1, {}}}));
}

AnimationClip LeapBack() {
    // Rises from rest, holds from 0.35 to 0.7 and returns to rest, so the clip starts and ends in
    // the normal stance.
    const auto airborne = [](Vec3 pose) {
        return AnimationClip::Keys{{0, {}}, {0.35f, pose}, {0.7f, pose}, {1, {}}};
    };
    return Stowed(AnimationClip::Once(0.7f)
                      .Rotate("LegR", airborne({-60, 0, 10}))
                      .Mirror("LegR", "LegL")
                      .Rotate("ArmR", airborne({0, 0, 15}))
                      .Mirror("ArmR", "ArmL")
                      .Rotate("Body", airborne({-14, 0, 0})));
}

}  // namespace

FigureDesign Design() {
    const Head head = Captain.GetHead();
    const Face::EyeStyle eyes{.size = 0.2f, .spacing = 0.35f};

    FigureDesign design = Captain.Design();
    // The clips and the slung shield refer to this bone by name, so the skeleton must have it.
    design.skeleton.push_back({ShieldBone, "Body", Captain.Center()});
    design.skinColor = Color::Hex(0xF0A06A);
    design.skin = {head.Ball(12, 8), Captain.Arm(6).Paired(), Captain.Leg(6).Paired()};
    design.gear = {Helmet(head),
                   Beard(head),
                   Cuirass(),
                   Kilt(),
                   Armlets().Paired(),
                   Greave().Paired(),
                   Captain.Boot(6).Paint(Palette::Leather).Paired(),
                   Gear::Cape({1.05f, 1.35f, 0.72f})
                       .At(Captain.Neck() + Vec3(0, -0.05f, -0.2f))
                       .Paint(DeepRed, BrightRed)
                       .On("Body"),
                   Captain.Hold(Gear::Spear(2.4f).Turn({6, 0, 16}))};
    design.face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 20, Hair)});
    // The shield goes in with the dead face because that is what the ragdoll shows in place of the
    // living one.
    design.deadFace = {head.Wrap(Face::DeadEyes(eyes)), SlungShield()};

    using enum AnimationType;
    design.states = {StateFor(SpartanBossWalk, March()),         StateFor(SpartanBossSummon, Summon()),
                     StateFor(SpartanShieldIdle, HoldTheLine()), StateFor(SpartanBossShieldOnBack, Stow()),
                     StateFor(SpartanBossKick, Kick()),          StateFor(SpartanKickIdle, LeapBack())};
    return design;
}

}  // namespace SpartanFigure
