/*
 * Builds the horned walker from a default Humanoid, with a sword in its hand. The same body value
 * shapes the parts and the stock clips, so both follow its proportions.
 */
#include "content/enemies/EnemyFigures.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace ChibiFigure {

FigureDesign Design() {
    const Humanoid body;
    const Head head = body.GetHead();
    FigureDesign design = body.Design();
    design.skinColor = Color::Hex(0xF0423C);
    design.skin = {head.Ball(12, 7), body.Torso(7).Paint(Palette::Shade), body.Arm(4).Paired(),
                   body.Leg(4).Paint(Palette::Shade).Paired()};
    // The horn is tilted before it is moved, so it leans about its own root; the other order would
    // swing it round the head.
    design.gear = {head.Wear(Gear::Horn(0.85f, 0.28f).Turn({0, 0, 12}).At({0.62f, 0.52f, -0.1f})).Paired(),
                   body.Belt(-0.85f, -0.1f, 1.15f, 7).Paint(Palette::Leather),
                   body.Boot(5).Paint(Palette::Leather).Paired(), body.Hold(Gear::Sword(0.68f))};
    design.face = head.Wrap({Face::Eyes(), Face::Brows(), Face::Snarl()});
    design.deadFace = head.Wrap({Face::DeadEyes(), Face::Gasp()});
    EnemyFigures::AddFighterStates(design, body, StateFor(AnimationType::NormalRun, StockClips::Walk(body)));
    return design;
}

}  // namespace ChibiFigure
