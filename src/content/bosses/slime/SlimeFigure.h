#pragma once

#include "content/figures/Figure.h"

/// A crowned jelly.
namespace SlimeFigure {

inline constexpr Color Goo = Color::Hex(0x22F5AE);

FigureDesign Design();

}  // namespace SlimeFigure
