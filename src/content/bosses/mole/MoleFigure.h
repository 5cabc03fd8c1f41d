#pragma once

#include "content/figures/Figure.h"

/// A buck-toothed miner in a hard hat, with shovels for hands.
namespace MoleFigure {

/// Its clips also show and hide an object named "HeldStick".
FigureDesign Design();
/// Where the right hand holds the dynamite.
Vec3 Grip();
/// A ring of earth, which blend shape 0 closes into a heap.
Model Mound();
/// A bundle along Y, with its fuse at `FuseTip`.
Model Dynamite();
inline constexpr Vec3 FuseTip{0.12f, 0.8f, 0};

}  // namespace MoleFigure
