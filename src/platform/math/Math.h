#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: X right, Y up, Z forward. Angles are in degrees.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  ///< Default-constructs to no rotation.
using Mat4 = glm::mat4;  ///< Default-constructs to the identity.

inline constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

template <class Value>
Value LerpUnclamped(const Value& from, const Value& to, float share) {
    return from + (to - from) * share;
}

/// `share` is clamped to 0..1.
template <class Value>
Value Lerp(const Value& from, const Value& to, float share) {
    return LerpUnclamped(from, to, Clamp01(share));
}

/// How far `value` lies from `from` to `to`, in 0..1; 0 when the two are equal.
float InverseLerp(float from, float to, float value);

inline float LengthSquared(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float Distance(Vec3 from, Vec3 to) {
    return glm::distance(from, to);
}

/// A zero (or vanishingly short) vector gives zero.
Vec3 Normalized(Vec3 vector);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// The angles are applied Z, then X, then Y.
Quat FromEuler(Vec3 degrees);
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The shortest turn that takes one direction to the other.
Quat FromToRotation(Vec3 from, Vec3 to);
/// Turns +Z to `forward`. A zero `forward` gives `fallback`: pass the present rotation to keep it.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up, Quat fallback = {});
/// Along the shorter arc; `share` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float share);

/// Scales, then rotates, then translates.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
