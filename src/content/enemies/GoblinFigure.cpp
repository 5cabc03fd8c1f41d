/*
 * Builds a small green runner with long ears, a pointed nose and a crest, armed with a short
 * sword. The head parts are shaped around the head's middle and fitted by the same Head that
 * carries the face. It runs where the others walk, and has a roll besides the shared fighter
 * states.
 */
#include "content/enemies/EnemyFigures.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace GoblinFigure {

namespace {

constexpr Humanoid Runt{.legLength = 0.22f,
                        .legRadius = 0.06f,
                        .torso = {0.19f, 0.19f, 0.16f},
                        .headRadii = {0.33f, 0.26f, 0.29f},
                        .stoop = 0.08f,
                        .armLength = 0.28f,
                        .armRadius = 0.05f};

Model Ear(const Head& head) {
    // The leaf is flattened to half its depth before it is turned, so it is thin along its own
    // axis and not along the head's.
    const Model leaf = Tube({{{}, 0.15f}, {{0.45f, 0.15f, 0}, 0.36f}, {{1.25f, 0.55f, 0}, 0}}, 4);
    return head.Wear(leaf.Scale({1, 1, 0.5f}).Turn({-25, 0, 0}).At({0.75f, 0.05f, -0.1f}));
}

Model Nose(const Head& head) {
    return head.Wear(Tube({{{0, 0.08f, 0.85f}, 0.19f}, {{0, 0.16f, 1.25f}, 0.15f}, {{0, 0.08f, 1.5f}, 0}}, 4))
        .Paint(Palette::Shade);
}

Model Mohawk(const Head& head) {
    // The tuft already stands at the top of the head, from 0.88 to 1.6, so each turn slides it
    // along the skull. The turns of 14, -16 and -46 degrees space the three evenly, 30 degrees
    // apart.
    const Model tuft = Lathe({{0.24f, 0.88f}, {0, 1.6f}}, 4).Paint(0xE8491D, 0xFFB02E);
    return head.Wear({tuft.Turn({14, 0, 0}), tuft.Turn({-16, 0, 0}), tuft.Turn({-46, 0, 0})});
}

}  // namespace

FigureDesign Design() {
    const Head head = Runt.GetHead();
    const Face::EyeStyle eyes{.size = 0.27f, .spacing = 0.44f, .pupil = 0.45f, .white = 0xFFE94A};
    FigureDesign design = Runt.Design();
    design.skinColor = Color::Hex(0x86E52B);
    // The boots belong to the skin here, so the feet look bare, while the torso is gear and keeps
    // its purple.
    design.skin = {head.Ball(10, 6),     Ear(head).Paired(),   Nose(head),
                   Runt.Arm(4).Paired(), Runt.Leg(4).Paired(), Runt.Boot(4).Paired()};
    design.gear = {Runt.Torso(6).Paint(0x5A2C91, 0x8447C9), Mohawk(head), Runt.Hold(Gear::Sword(0.42f))};
    design.face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 28), Face::Grin(0.55f).At({0, -0.04f, 0})});
    design.deadFace = head.Wrap({Face::DeadEyes(eyes), Face::Gasp()});
    EnemyFigures::AddFighterStates(design, Runt,
                                   StateFor(AnimationType::GoblinUnitWalk, StockClips::Run(Runt)));
    design.states.push_back(StateFor(AnimationType::GoblinRoll, StockClips::Roll(Runt)));
    return design;
}

}  // namespace GoblinFigure
