/*
 * Designs one small figure of the stack and the flag for its top. Design starts from the basic
 * walker's design and replaces its skin, gear and clips, so whatever it does not assign is
 * inherited; the clips are a seated ride, an unsteady run, a kick and a burning death. Flag is a
 * separate model, built upright and then tilted.
 */
#include "content/bosses/stack/AcrobatFigure.h"

#include "content/enemies/EnemyFigures.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace AcrobatFigure {

namespace {

constexpr std::uint32_t UnderChin = 0x9A90A8;  ///< A shadow that parts each head from the one below.

// Legs and arms swing twice in a loop, so a mirror lag of a quarter loop is half a swing and puts
// left and right in opposition. The arms are held at 55 degrees and swing 26 to either side, from
// 29 to 81.
AnimationClip Ride() {
    return AnimationClip::Loop(1.3f)
        .Sway("Body", {0.17f, 0, 0})
        .Swing("Body", {0, 0, -9}, 1, 0.1f)
        .Hop("Body", 0.05f, 4)
        .Rotate("Head", {-14, 0, 0})
        .Rotate("LegR", {-60, 0, 55})
        .Swing("LegR", {18, 0, 0}, 2)
        .Mirror("LegR", "LegL", 0.25f)
        .Rotate("ArmR", {0, 0, 55})
        .Swing("ArmR", {0, 0, 26}, 2)
        .Mirror("ArmR", "ArmL", 0.25f);
}

AnimationClip Stagger() {
    return StockClips::Walk(Imp, {.seconds = 0.42f, .armSwing = 8, .waddle = 9, .bounce = 0.03f})
        .Rotate("ArmR", {0, 0, 70})
        .Rotate("ArmL", {0, 0, -70});
}

}  // namespace

FigureDesign Design() {
    const Head head = Imp.GetHead();
    FigureDesign design = ChibiFigure::Design();
    design.skin = {head.Ball(9, 6).Paint(UnderChin, Palette::White), Imp.Torso(6).Paint(Palette::Shade),
                   Imp.Arm(3).Paired(), Imp.Leg(3).Paint(Palette::Shade).Paired()};
    design.gear = {head.Wear(Gear::Horn(0.85f, 0.28f, 4).Turn({0, 0, 4}).At({0.7f, 0.42f, 0})).Paired(),
                   Imp.Boot(4).Paint(Palette::Leather).Paired()};
    design.states = {StateFor(AnimationType::StackBossSit, Ride()),
                     StateFor(AnimationType::NormalRun, Stagger()),
                     StateFor(AnimationType::StackBossKick, StockClips::Kick(Imp, "OnKickHitBase")),
                     StateFor(AnimationType::FireDead, StockClips::Burn(Imp))};
    return design;
}

Model Flag() {
    // The cloth is 0.66 high and hangs from 1.05 upwards, so it ends at 1.71, just below the
    // pole's top at 1.75.
    const Model cloth = Extrusion({{0, 0}, {1.05f, 0}, {0.78f, 0.33f}, {1.05f, 0.66f}, {0, 0.66f}}, 0.04f);
    const Model emblem = Extrusion({{0.2f, 0.16f},
                                    {0.6f, 0.16f},
                                    {0.66f, 0.52f},
                                    {0.5f, 0.36f},
                                    {0.4f, 0.55f},
                                    {0.3f, 0.36f},
                                    {0.14f, 0.52f}},
                                   0.08f);
    return Model{Lathe({{0.04f, 0}, {0.04f, 1.75f}}, 4).Paint(Palette::DarkWood),
                 Model{cloth.Paint(Palette::Gold), emblem.Paint(Palette::Ink)}.At({0, 1.05f, 0})}
        .Turn({-22, 0, 0});
}

}  // namespace AcrobatFigure
