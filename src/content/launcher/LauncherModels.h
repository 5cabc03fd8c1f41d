#pragma once

#include "platform/render/shapes/Model.h"

/// The pieces of the launcher, whose origin lies on the line of the resting spear.
namespace LauncherModels {

inline constexpr float HeightAboveRail = 0.8f;
inline constexpr float WheelRadius = 0.19f;
inline constexpr Vec3 WinchCenter{0, -0.14f, -1.78f};

/// Where the spear's shaft ends, in the spear's own space.
inline constexpr float TailZ = -1.7f;
inline constexpr float ProngLength = 0.95f;

// In the launcher's space.
Model Carriage();
Model Stock();

// Each about its own middle.
Model Wheel();
Model Winch();

// From the root of the prongs, pointing along +Z. `phase` is the number of prongs.
Model Shaft(int phase, float width, float length);
Model Prong(int phase);

}  // namespace LauncherModels
