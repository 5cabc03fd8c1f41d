#pragma once

#include "platform/math/Math.h"

/// The middle of the base's health bar. It floats over the back of the wall, on the line of sight to the deck
/// behind the rail, high enough to be drawn in front of the launcher's stock and rope wherever it is aimed.
inline constexpr Vec3 HealthBarPosition{0.14f, 2.3f, -1.85f};

/// Adds the defended base, and the yard that it stands in, to the scene.
void BuildBase();
