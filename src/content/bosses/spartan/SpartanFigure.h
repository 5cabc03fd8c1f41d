#pragma once

#include "content/figures/Figure.h"

/// A barrel-chested captain with a black beard, under a crest as wide as his shoulders.
namespace SpartanFigure {

/// Carries the shields round him. At rest they are in front; he walks with them on his back.
inline constexpr const char* ShieldBone = "ShieldRack";
inline constexpr Vec3 ShieldCenter{0, 1, 1};  ///< At rest, in the model's space.
inline constexpr float ShieldLean = 18;       ///< Degrees back, so that the camera sees their faces.
/// How long he takes to put the shields away.
inline constexpr float StowSeconds = 0.6f;

FigureDesign Design();

}  // namespace SpartanFigure
