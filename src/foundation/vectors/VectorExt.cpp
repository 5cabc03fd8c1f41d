/*
 * Holds the vector operations that need tolerances, special cases or other helpers, on copies
 * except for the pointer form of Clamp.
 */
#include "foundation/vectors/VectorExt.h"

#include "foundation/numbers/FloatExt.h"
#include "foundation/numbers/RandomExt.h"

namespace Varnook::VectorExt {

float Angle(Vec2 me, Vec2 other) {
    constexpr float Negligible = 1e-15f;
    const float lengths = glm::length(me) * glm::length(other);
    if (lengths < Negligible) return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    return glm::degrees(std::acos(std::clamp(Dot(me, other) / lengths, -1.f, 1.f)));
}

bool SafeEqual(Vec3 a, Vec3 b) {
    // Compared with the squared distance, which spares a square root: 0.01 squared is 0.0001.
    constexpr double ToleranceSquared = 0.0001;
    return DistanceSqr(a, b) < ToleranceSquared;
}

Vec3 RandomRotation() {
    return RandomExt::GetRandomRotation();
}

Vec3 SlerpTo(Vec3 me, Vec3 towards, float t) {
    const Vec3 from = Normalized(me);
    const Vec3 to = Normalized(towards);
    // A vector without length has no direction to turn, so the blend is linear.
    if (from == Vec3(0) || to == Vec3(0)) return Lerp(me, towards, t);
    // From (2, 0, 0) to (0, 4, 0) at 0.5, the direction turns 45 degrees and the length becomes 3.
    return Slerp(Quat(), FromToRotation(from, to), t) * from * Lerp(Length(me), Length(towards), t);
}

Vec3 Clamp(Vec3 value, Vec3 min, Vec3 max) {
    for (int axis = 0; axis < Vec3::length(); ++axis) FloatExt::Clamp(value[axis], min[axis], max[axis]);
    return value;
}

void Clamp(Vec3* value, Vec3 min, Vec3 max) {
    *value = Clamp(*value, min, max);
}

}  // namespace Varnook::VectorExt
