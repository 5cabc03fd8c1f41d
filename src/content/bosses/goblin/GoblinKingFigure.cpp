/*
 * Models the goblin king, whose torso is a barrel, and animates his walk and his attack on the
 * base. His crown, ears and cape hang on bones that `Design` adds to the standard skeleton, and
 * `WithFinery` moves those bones on top of both clips. The places where they join the body come
 * from shared functions or values, used for bone and model alike, so that a part pivots where it
 * is attached. Parts are shaped round the origin first and moved into place last.
 */
#include "content/bosses/goblin/GoblinKingFigure.h"

#include "content/bosses/goblin/BarrelModel.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace GoblinKingFigure {

namespace {

constexpr Humanoid King{.legLength = 0.62f,
                        .legRadius = 0.16f,
                        .torso = {0.8f, 0.62f, 0.72f},
                        .chest = 0.98f,
                        .headRadii = {0.78f, 0.62f, 0.66f},
                        .stoop = 0.2f,
                        .armLength = 0.68f,
                        .armRadius = 0.15f};
constexpr std::uint32_t Velvet = 0x5A2C91;
constexpr std::uint32_t BrightVelvet = 0x9A4FE8;

Vec3 CrownSeat() {
    const Head head = King.GetHead();
    return head.center + head.radii * Vec3(0, 0.8f, -0.25f);
}

// The right ear's joint. `Design` negates its X for the left bone, which matches the mirroring
// that `Paired` gives the model.
Vec3 EarRoot() {
    const Head head = King.GetHead();
    return head.center + head.radii * Vec3(0.8f, 0.1f, -0.1f);
}

// Ear and trim both go through here, since the trim is shaped to fit the ear before either is
// tilted and placed.
Model OnEar(const Model& part) {
    return part.Turn({-30, 0, 0}).At(EarRoot()).On("EarR");
}

Model Ear() {
    // Grows from the joint at the origin out toward +X, so that turning the bone flaps the whole
    // ear. The radius swells to 0.33 and falls to 0 at the tip; the scale then flattens the tube
    // to about a third of its depth.
    return Tube({{{}, 0.14f}, {{0.3f, 0.1f, 0}, 0.33f}, {{0.6f, 0.26f, 0}, 0.22f}, {{0.98f, 0.55f, 0}, 0}}, 6)
        .Scale({1, 1, 0.35f});
}

Model EarTrim() {
    // A smaller ear laid in the larger one. At the widest point the ear is about 0.116 deep and
    // the lining 0.069, so moving it 0.07 forward leaves it showing by some 0.02 in front while
    // its back stays buried.
    const Model lining = Ear().Scale({0.66f, 0.6f, 0.6f}).At({0.1f, 0.035f, 0.07f}).Paint(0xFF9A8C);
    // The ring's centre is below the ear and its top just meets the lower edge, so it seems to
    // pass through the lobe.
    return {lining, Torus(0.12f, 0.04f, 7, 3).Turn({90, 0, 0}).At({0.45f, -0.2f, 0}).Paint(Palette::Gold)};
}

Model Nose(const Head& head) {
    return head.Wear(Tube({{{0, 0.14f, 0.85f}, 0.16f},
                           {{0, 0.2f, 1.2f}, 0.19f},
                           {{0, 0.18f, 1.42f}, 0.12f},
                           {{0, 0.1f, 1.52f}, 0}},
                          6));
}

Model Tusk(const Head& head) {
    return head.Wear(Cone(0.09f, 0.36f, 5).Turn({18, 0, -16}).At({0.45f, -0.2f, 0.86f}))
        .Paint(Palette::Ivory);
}

Model Crown() {
    // The profile widens as it rises and then folds inward at the same height, which gives the rim
    // a visible thickness.
    const Model band =
        Lathe({{0.4f, -0.08f}, {0.46f, 0.26f}, {0.38f, 0.26f}}, 10).Paint(Palette::Bronze, Palette::Gold);
    // The ball sits on the cone's tip at 0.48. The point leans outward by 14 degrees about its own
    // base before it moves out to the band, so `Ring` repeats that lean all the way round. The
    // first of the five stays at the front, above the ruby.
    const Model point =
        Model{Cone(0.19f, 0.48f, 4).Scale({1, 1, 0.45f}), Sphere(0.075f, 5, 3).At({0, 0.48f, 0})}
            .Turn({14, 0, 0})
            .At({0, 0.22f, 0.41f})
            .Paint(Palette::Gold);
    const Model ruby =
        Ellipsoid({0.12f, 0.15f, 0.08f}, 4, 2).Faceted().At({0, 0.13f, 0.45f}).Paint(Palette::Crimson);
    // The crown is tilted back and to one side while still at the origin, so it leans about its
    // seat rather than swinging away from the head.
    return Model{band, point.Ring(5), ruby, Dome(0.38f, 8, 2).At({0, 0.2f, 0}).Paint(Velvet, BrightVelvet)}
        .Turn({-20, 0, 8})
        .At(CrownSeat())
        .On("Crown");
}

Model Cask() {
    // The stretch along each axis that makes the barrel fill the torso: 0.8 / 0.575 = 1.39 in
    // width, 0.62 / 0.68 = 0.91 in height and 0.72 / 0.575 = 1.25 in depth.
    const Vec3 fit = King.torso / Vec3(BarrelModel::Radius, BarrelModel::HalfLength, BarrelModel::Radius);
    const Model tap =
        Model{Cylinder(0.08f, 0.3f, 6).Turn({90, 0, 0}), Cylinder(0.07f, 0.2f, 6).At({0, -0.08f, 0.14f}),
              Box({0.26f, 0.07f, 0.07f}).At({0, 0.13f, 0.08f})}
            .At({0, -0.08f, King.torso.z + 0.05f})
            .Paint(Palette::Gold);
    return Model{BarrelModel::Cask().Scale(fit), tap}.At(King.Center()).On("Body");
}

Model Collar() {
    // Set on the upper, outer curve of the ring, close enough to its surface for the tail to show
    // through.
    const Model tail = Ellipsoid({0.045f, 0.05f, 0.08f}, 4, 2).At({0, 0.09f, 0.68f}).Paint(Palette::Ink);
    return Model{Torus(0.56f, 0.18f, 10, 5), tail.Ring(9)}
        .At(King.Neck() + Vec3(0, 0.05f, -0.08f))
        .On("Body");
}

Model Mallet() {
    // The quarter turn lays the keg across the handle. Its belly is 0.575 * 0.58 = 0.33 in radius,
    // so its underside is at 0.87 and the handle, which ends at 1.05, runs well into it.
    const Model keg = BarrelModel::Cask().Scale(0.58f).Turn({90, 0, 0}).At({0, 1.2f, 0});
    return {Cylinder(0.065f, 1.3f, 5).At({0, 0.4f, 0}).Paint(Palette::DarkWood), keg};
}

/// Keeps the ears, the crown and the cape moving, a little behind the body.
AnimationClip WithFinery(AnimationClip clip, float beats) {
    // The left ear gets its motion only from `Mirror`, so the right ear's swing has to be added
    // before it. The crown tips sideways at half the rate of its hops; the callers pass 2 and 4,
    // which keeps that half a whole number. The differing last arguments stop the pieces from
    // moving in step.
    return clip.Swing("EarR", {0, 0, 13}, beats, 0.3f)
        .Mirror("EarR", "EarL")
        .Hop("Crown", 0.09f, beats, 0.2f)
        .Swing("Crown", {0, 0, 7}, beats / 2, 0.3f)
        .Rotate("Cape", {8, 0, 0})
        .Swing("Cape", {6, 0, 0}, beats, 0.4f);
}

AnimationClip Swagger() {
    const StockClips::Gait gait{
        .seconds = 0.8f, .stride = 36, .armSwing = 16, .lean = -3, .waddle = 8, .bounce = 0.04f};
    return WithFinery(StockClips::Walk(King, gait).Rotate("Head", {-6, 0, 0}), 2);
}

/// Heaves the mallet back, brings it down on the base, and then flails through his leap.
AnimationClip Smash() {
    // Shares of the clip's 1.55 seconds: the mallet is up at about 0.51, held until 0.70, lands at
    // 0.85 and stays down until 0.96.
    constexpr float Raised = 0.33f;
    constexpr float Held = 0.45f;
    constexpr float Blow = 0.55f;
    constexpr float Recoil = 0.62f;
    constexpr KeyEase Hard = KeyEase::Accelerate;
    // Gives the tracks built with it the same key times, so that arms, body and legs strike
    // together. Between `Raised` and `Held` a pose creeps on by a tenth, an arm at -40 degrees
    // reaching -44, so the pause isn't frozen. The blow is keyed twice to hold the impact, and the
    // empty first and last keys start and end at rest.
    const auto swing = [](Vec3 raised, Vec3 blow, Vec3 leaping) {
        return AnimationClip::Keys{
            {0, {}},         {Raised, raised}, {Held, raised * 1.1f}, {Blow, blow, Hard}, {Recoil, blow},
            {0.8f, leaping}, {1, {}}};
    };
    // The attack event uses `Blow` as well, so moving that constant keeps the hit on the base in
    // time with the mallet.
    return WithFinery(AnimationClip::Once(1.55f)
                          .Rotate("ArmR", swing({-40, 0, 5}, {50, -50, 0}, {0, 0, 35}))
                          .Rotate("ArmL", swing({-40, 0, -45}, {40, 0, 0}, {0, 0, -60}))
                          .Rotate("Body", swing({-18, 15, 12}, {26, -20, 0}, {-18, 0, 0}))
                          .Move("Body", swing({0, 0.25f, -0.2f}, {0, 0, 0.25f}, {}))
                          .Rotate("Head", swing({0, -20, 0}, {-24, 15, 0}, {5, 0, 0}))
                          .Rotate("LegL", swing({-35, 0, 0}, {-40, 0, 0}, {-65, 0, -15}))
                          .Rotate("LegR", swing({25, 0, 0}, {-5, 0, 0}, {-65, 0, 15}))
                          .Move("Crown", swing({}, {0, 0.15f, 0}, {0, 0.45f, 0}))
                          .Event(Blow, "GoblinBaseAttack"),
                      4);
}

}  // namespace

FigureDesign Design() {
    const Head head = King.GetHead();
    const Face::EyeStyle eyes{.size = 0.24f, .spacing = 0.42f, .pupil = 0.45f, .white = 0xFFE94A};
    // Both the cape's bone and its model start here, behind the neck.
    const Vec3 capeTop = King.Neck() + Vec3(0, 0, -0.15f);

    FigureDesign design = King.Design();
    // Appended to the skeleton that `King.Design()` supplies, whose "Head" and "Body" are the
    // parents. The names must match those given to `On` and those that `WithFinery` moves.
    design.skeleton.insert(design.skeleton.end(), {{"Crown", "Head", CrownSeat()},
                                                   {"EarR", "Head", EarRoot()},
                                                   {"EarL", "Head", EarRoot() * Vec3(-1, 1, 1)},
                                                   {"Cape", "Body", capeTop}});
    design.skinColor = Color::Hex(0x6FD12C);
    design.skin = {head.Ball(14, 9),     OnEar(Ear()).Paired(), Nose(head).Paint(0xE8D8A8),
                   King.Arm(6).Paired(), King.Leg(6).Paired(),  King.Boot(7).Paired()};
    // The barrel counts as gear, not skin, and the mallet is tipped by 18 degrees about the grip
    // before it goes into the hand.
    design.gear = {Cask(),
                   Collar(),
                   Crown(),
                   OnEar(EarTrim()).Paired(),
                   Tusk(head).Paired(),
                   Gear::Cape({1.15f, 1.3f, 0.95f}).At(capeTop).Paint(Velvet, BrightVelvet).On("Cape"),
                   King.Hold(Mallet().Turn({18, 0, 0}))};
    design.face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 24), Face::Grin(0.55f).At({0, -0.04f, 0})});
    // Takes the same eye style as the living face, so the dead eyes keep its size and spacing.
    design.deadFace = head.Wrap({Face::DeadEyes(eyes), Face::Gasp()});
    design.states = {StateFor(AnimationType::GoblinRun, Swagger()),
                     StateFor(AnimationType::GoblinBaseAttack, Smash())};
    return design;
}

}  // namespace GoblinKingFigure
