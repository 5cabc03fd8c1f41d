/*
 * Builds the design of a spear fighter with a helmet and a round shield. Design starts from the
 * one that Hoplite gives, fills in skin, gear and two faces, and adds the animation states last.
 * Helmet and Shield are placed from the same Hoplite, so a change to its proportions moves the
 * gear with the body.
 */
#include "content/enemies/EnemyFigures.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace SoldierFigure {

namespace {

constexpr Humanoid Hoplite{.legLength = 0.32f, .chest = 1, .headRadii = {0.33f, 0.31f, 0.32f}};

Model Helmet(const Head& head) {
    const Model crest = Extrusion(
        {{-1.25f, 0.1f}, {-1.45f, 0.95f}, {-0.7f, 1.7f}, {0.3f, 1.8f}, {0.85f, 1.4f}, {0.4f, 0.85f}}, 0.34f);
    const Model cheekGuard = Face::Patch(
        {{0.75f, 0.5f}, {1.25f, 0.4f}, {1.2f, -0.6f}, {0.5f, -0.75f}, {0.72f, -0.2f}}, Palette::Bronze, 3);
    // Tipped back by 40 degrees, the 78-degree cap ends 38 degrees from the crown in front, which
    // leaves the face open, and 118 behind. The crest is outlined in side view, so it turns to run
    // from front to back.
    return {head.Cap(78, 40, 8).Paint(Palette::Bronze, Palette::Gold), head.Wrap(cheekGuard.Paired()),
            head.Wear(crest.Turn({0, -90, 0})).Paint(0xB3172B, 0xFF4A45)};
}

// The negative X factor mirrors the hand's place to the other arm, slightly nearer the body; the
// bone must match that side.
Model Shield() {
    return Gear::RoundShield(0.27f, Palette::Crimson, Palette::Gold)
        .Turn({-15, -12, 0})
        .At(Hoplite.Hand() * Vec3(-0.85f, 1, 1) + Vec3(0, 0.04f, 0.16f))
        .On("ArmL");
}

}  // namespace

FigureDesign Design() {
    const Head head = Hoplite.GetHead();
    const Face::EyeStyle eyes{.size = 0.25f, .spacing = 0.34f};
    const Model frown =
        Face::Patch({{-0.2f, -0.5f}, {0.2f, -0.5f}, {0.12f, -0.38f}, {-0.12f, -0.38f}}, Palette::Mouth);
    FigureDesign design = Hoplite.Design();
    design.skinColor = Color::Hex(0xF5AE7A);
    design.skin = {head.Ball(10, 6), Hoplite.Arm(4).Paired(), Hoplite.Leg(4).Paired()};
    design.gear = {Helmet(head),
                   Hoplite.Torso(6).Paint(Palette::Bronze, Palette::Gold),
                   Hoplite.Belt(-1.1f, -0.3f, 1.25f, 6).Paint(Palette::Crimson),
                   Hoplite.Boot(4).Paint(Palette::Leather).Paired(),
                   Shield(),
                   Hoplite.Hold(Gear::Spear(1.05f).Turn({8, 0, 16}))};
    // Both faces use the same eye style, so the crosses land where the eyes were.
    design.face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 16), frown});
    design.deadFace = head.Wrap({Face::DeadEyes(eyes), Face::Gasp()});
    EnemyFigures::AddFighterStates(
        design, Hoplite,
        StateFor(AnimationType::NormalRun,
                 StockClips::Walk(Hoplite,
                                  {.seconds = 0.52f, .stride = 50, .armSwing = 10, .lean = 0, .waddle = 2})));
    return design;
}

}  // namespace SoldierFigure
