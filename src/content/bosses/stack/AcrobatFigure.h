#pragma once

#include "content/figures/Humanoid.h"

/// An imp of the stack: the basic walker, whose ragdoll it leaves, with its hands free and fewer triangles.
namespace AcrobatFigure {

inline constexpr Humanoid Imp;

FigureDesign Design();
/// What the topmost carries on its back.
Model Flag();

}  // namespace AcrobatFigure
