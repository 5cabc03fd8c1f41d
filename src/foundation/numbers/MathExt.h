#pragma once

#include "platform/math/Math.h"

/// Angles run anticlockwise from +X.
namespace MathExt {

inline float VectorToRad(Vec2 vector) {
    return std::atan2(vector.y, vector.x);
}
inline Vec2 RadToVector(float radians) {
    return {std::cos(radians), std::sin(radians)};
}
inline float VectorToDeg(Vec2 vector) {
    return glm::degrees(VectorToRad(vector));
}
inline Vec2 DegToVector(float degrees) {
    return RadToVector(glm::radians(degrees));
}

/// The nearest multiple; an exact half goes to the even one.
inline float RoundTo(float value, float multipleOf) {
    return std::nearbyint(value / multipleOf) * multipleOf;
}

/// The same, cut toward zero and kept within the integer range. A step of 0 gives 0.
inline int RoundTo(int value, float multipleOf) {
    const double rounded = RoundTo(static_cast<float>(value), multipleOf);
    using Limits = std::numeric_limits<int>;
    return std::isnan(rounded) ? 0
                               : static_cast<int>(std::clamp<double>(rounded, Limits::min(), Limits::max()));
}

}  // namespace MathExt
