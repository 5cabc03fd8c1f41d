#pragma once

#include <concepts>

#include "platform/math/Math.h"

/// Arithmetic on vectors. The component shuffles are in Swizzles.h.
namespace Varnook::VectorExt {

template <class T>
concept Vector = std::same_as<T, Vec2> || std::same_as<T, Vec3>;

// Copies with one component replaced or shifted.
constexpr Vec3 SetXNoRef(Vec3 me, float value) {
    return {value, me.y, me.z};
}
constexpr Vec3 SetYNoRef(Vec3 me, float value) {
    return {me.x, value, me.z};
}
constexpr Vec3 SetZNoRef(Vec3 me, float value) {
    return {me.x, me.y, value};
}
constexpr Vec3 AddXNoRef(Vec3 me, float value) {
    return SetXNoRef(me, me.x + value);
}
constexpr Vec3 AddYNoRef(Vec3 me, float value) {
    return SetYNoRef(me, me.y + value);
}
constexpr Vec3 AddZNoRef(Vec3 me, float value) {
    return SetZNoRef(me, me.z + value);
}
constexpr Vec2 SetX(Vec2 target, float newX) {
    return {newX, target.y};
}
constexpr Vec2 SetY(Vec2 target, float newY) {
    return {target.x, newY};
}
constexpr Vec2 AddX(Vec2 target, float addX) {
    return SetX(target, target.x + addX);
}
constexpr Vec2 AddY(Vec2 target, float addY) {
    return SetY(target, target.y + addY);
}
constexpr Vec2 ReturnX(Vec2 vec, float xValue) {
    return SetX(vec, xValue);
}

template <Vector V>
V Abs(V me) {
    return glm::abs(me);
}
template <Vector V>
V Ceil(V me) {
    return glm::ceil(me);
}
template <Vector V>
V Floor(V me) {
    return glm::floor(me);
}
/// Halves go to the even neighbour.
template <Vector V>
V Round(V me) {
    for (int axis = 0; axis < V::length(); ++axis) me[axis] = std::nearbyint(me[axis]);
    return me;
}
/// `t` is clamped to 0..1.
template <Vector V>
V LerpTo(V me, V towards, float t) {
    return Lerp(me, towards, t);
}
template <Vector V>
V Towards(V from, V to) {
    return to - from;
}
template <Vector V>
float Dot(V me, V other) {
    return glm::dot(me, other);
}
template <Vector V>
float DistanceSqr(V me, V other) {
    return glm::dot(me - other, me - other);
}
template <Vector V>
float Distance(V me, V other) {
    return glm::distance(me, other);
}

/// Unsigned, in degrees; 0 when either vector has no length.
float Angle(Vec2 me, Vec2 other);
inline Vec2 Divide(Vec2 me, Vec2 other) {
    return me * (1.f / other);
}
inline Vec2 Multiply(Vec2 me, Vec2 other) {
    return me * other;
}

/// Whether the two lie within 0.01 of each other.
bool SafeEqual(Vec3 a, Vec3 b);
/// Euler angles in whole degrees, each in 0..359.
Vec3 RandomRotation();
inline Vec3 ReturnMultByCoeffXY(Vec3 vec, Vec2 coeffXY) {
    return vec * Vec3(coeffXY, 1);
}
inline Vec3 ReturnMultByCoeffXY(Vec3 vec, float coeffX, float coeffY) {
    return vec * Vec3(coeffX, coeffY, 1);
}
inline Vec3 ReturnMultByCoeff2D(Vec3 vec, float coeff) {
    return ReturnMultByCoeffXY(vec, coeff, coeff);
}
/// Turns the direction and blends the length. `t` is clamped to 0..1.
Vec3 SlerpTo(Vec3 me, Vec3 towards, float t);
inline Vec3 Reflect(Vec3 me, Vec3 byNormal) {
    return glm::reflect(me, byNormal);
}
inline Vec3 Cross(Vec3 me, Vec3 other) {
    return glm::cross(me, other);
}
inline Vec3 GetMiddlePoint(Vec3 first, Vec3 second) {
    return (first + second) * 0.5f;
}
/// Each pair of bounds may come in either order.
[[nodiscard]] Vec3 Clamp(Vec3 value, Vec3 min, Vec3 max);

// In place. `Clamp` takes a pointer, which tells it from the copying form.
void Clamp(Vec3* value, Vec3 min, Vec3 max);
inline void Multiply(Vec3& me, Vec3 other) {
    me *= other;
}
inline void Zero(Vec3& me) {
    me = Vec3(0);
}

}  // namespace Varnook::VectorExt
