#pragma once

#include "platform/render/shapes/Model.h"

/// The Spartan's shields. They face +Z.
namespace ShieldModels {

inline constexpr float Radius = 0.85f;
inline constexpr float WingReach = 0.75f;  ///< From a wing's origin to its tip.

/// Crimson, with a golden sun.
Model Round();
/// A fan of steel feathers that spreads toward +X.
Model Wing();

}  // namespace ShieldModels
