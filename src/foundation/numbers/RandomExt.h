#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

/// Draws from the shared generator.
namespace Varnook::RandomExt {

/// One of the named colours.
Color GetRandomColor();
/// Euler angles in whole degrees, each in 0..359.
Vec3 GetRandomRotation();
Quat GetRandomQuaternion();

}  // namespace Varnook::RandomExt
