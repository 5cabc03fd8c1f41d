#pragma once

#include "content/figures/Figure.h"

/// A bat-eared goblin who wears a barrel, a cape and a crown too tall for him, and swings a keg on a stick.
namespace GoblinKingFigure {

FigureDesign Design();

}  // namespace GoblinKingFigure
