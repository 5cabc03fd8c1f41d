#pragma once

#include "content/figures/Figure.h"

/// A pangolin stunt racer in goggles and a scarf, plated like a pine cone.
namespace PangolierFigure {

inline constexpr float BallRadius = 1;

/// Its clips also move an object named "Ball".
FigureDesign Design();
/// Curled up about the origin, to roll about X.
Model Ball();

}  // namespace PangolierFigure
