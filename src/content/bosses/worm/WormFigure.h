#pragma once

#include "content/figures/Figure.h"

/// A crowned brood queen who rears up like a cobra, and slings her eggs from a nest on her tail.
namespace WormFigure {

/// Where an egg stands in the nest, which the bone "Nest" carries. The clips grow an object named
/// "NestEgg" there.
inline constexpr Vec3 NestPoint{1.5f, 1.75f, -1.1f};
inline constexpr float EggHeight = 1.3f;

FigureDesign Design();
/// Stands on y = 0.
Model Egg();

}  // namespace WormFigure
