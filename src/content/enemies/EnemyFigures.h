#pragma once

#include "content/figures/Humanoid.h"

// The looks and clips of the ordinary enemies, and of what they carry. Each figure has a namespace of its
// own, named after its file, which keeps its helpers to itself: a name that one figure gives a part never
// meets another's.

namespace EnemyFigures {

/// Adds the states of one that walks with `walk`, strikes the base once, and can burn.
void AddFighterStates(FigureDesign& design, const Humanoid& body, AnimationState walk);

}  // namespace EnemyFigures

/// The basic walker, a horned imp. Its proportions are the default `Humanoid`.
namespace ChibiFigure {
FigureDesign Design();
}

namespace SkeletonFigure {
FigureDesign Design();
}

namespace GiantFigure {
FigureDesign Design();
/// Its first child shows the whole shield, and the others, which are inactive, its pieces. Slot 0 of each
/// is the painted face. Like the other props, the object has its looks and nothing else.
SceneObject& AddShield(const Rig& giant);
}  // namespace GiantFigure

namespace GemBearerFigure {
FigureDesign Design();
SceneObject& AddGem(const Rig& gemBearer);
}  // namespace GemBearerFigure

namespace BomberFigure {
FigureDesign Design();
SceneObject& AddBomb(const Rig& bomber);
}  // namespace BomberFigure

namespace GoblinFigure {
FigureDesign Design();
}

namespace GrubFigure {
FigureDesign Design();
}

namespace SoldierFigure {
FigureDesign Design();
}
