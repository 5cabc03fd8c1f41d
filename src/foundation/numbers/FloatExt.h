#pragma once

#include <algorithm>
#include <type_traits>

/// `DoValue` is in tweens/TweenExt.h.
namespace Varnook::FloatExt {

inline constexpr float DefaultThreshold = 0.001f;

/// Whether the two differ by at most `threshold`, allowing for their own rounding: 1 equals 1.001.
bool SafeEquals(float a, float b, float threshold = DefaultThreshold);
/// Neither infinite nor NaN.
bool IsValidated(float value);
float GetValueOrDefault(float value, float defaultValue = 0);

/// Does not clamp. An empty source range gives infinity or NaN.
float Remap(float value, float currentValueRangeMin, float currentValueRangeMax, float newRangeMin,
            float newRangeMax);
void RemapRef(float& value, float currentValueRangeMin, float currentValueRangeMax, float newRangeMin,
              float newRangeMax);
/// Cuts toward zero, to `digits` decimal places.
float Truncate(float value, int digits);

/// In place. The bounds may come in either order.
template <class Number>
void Clamp(Number& value, std::type_identity_t<Number> min, std::type_identity_t<Number> max) {
    value = std::clamp(value, std::min(min, max), std::max(min, max));
}

void Abs(float& value);
/// Throws `OverflowError` for the smallest integer.
void Abs(int& value);

/// Into −180..180 degrees; both ends stay as they are. An infinite angle gives 0.
float ConvertToAngle180(float angle);
/// In place: converts, then clamps.
void ClampWithin180Angle(float& angle, float min, float max);

}  // namespace Varnook::FloatExt
