/*
 * Draws a random colour or orientation; the quaternion is built from the same whole-degree Euler
 * angles that GetRandomRotation draws, so it consumes three draws as well.
 */
#include "foundation/numbers/RandomExt.h"

#include "foundation/graphics/MyColors.h"
#include "platform/core/Random.h"

namespace Varnook::RandomExt {

Color GetRandomColor() {
    return ColorExt::MyColors::GetRandomColor();
}

Vec3 GetRandomRotation() {
    constexpr int FullTurn = 360;
    // Braces fix the order of the draws.
    return Vec3{Random::Range(0, FullTurn), Random::Range(0, FullTurn), Random::Range(0, FullTurn)};
}

Quat GetRandomQuaternion() {
    return FromEuler(GetRandomRotation());
}

}  // namespace Varnook::RandomExt
