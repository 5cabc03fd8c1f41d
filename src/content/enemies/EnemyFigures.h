#pragma once

#include "content/figures/Humanoid.h"

/// The looks and clips of the ordinary enemies, and of what they carry.
namespace EnemyFigures {

/// The basic walker, a horned imp. Its proportions are the default `Humanoid`.
FigureDesign Chibi();
FigureDesign Skeleton();
FigureDesign Giant();
FigureDesign GemBearer();
FigureDesign Bomber();
FigureDesign Goblin();
FigureDesign Grub();
FigureDesign Soldier();

// Each adds the prop's object, with its looks and nothing else.
SceneObject& AddGem(const Rig& gemBearer);
SceneObject& AddBomb(const Rig& bomber);
/// Its first child shows the whole shield, and the others, which are inactive, its pieces. Slot 0 of each
/// is the painted face.
SceneObject& AddGiantShield(const Rig& giant);

/// Adds the states of one that walks with `walk`, strikes the base once, and can burn.
void AddFighterStates(FigureDesign& design, const Humanoid& body, AnimationState walk);

}  // namespace EnemyFigures
