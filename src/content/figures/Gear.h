#pragma once

#include "platform/render/shapes/Model.h"

/// Painted things for figures to hold and wear. A weapon has its grip at the origin and its tip up.
namespace Gear {

Model Sword(float length);
Model Club(float length);
Model Spear(float length);
Model Torch(float length);
/// Faces +Z, with its rim in the XY plane.
Model RoundShield(float radius, std::uint32_t faceColor, std::uint32_t rimColor, int sides = 8);
/// Grows along +X from the origin and curls upward.
Model Horn(float length, float radius, int sides = 5);
/// Hangs from the origin round the wearer's back, unpainted. `size` is its hem's half-width, drop and reach.
Model Cape(Vec3 size);

}  // namespace Gear
