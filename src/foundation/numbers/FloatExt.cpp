/*
 * Compares, checks, remaps and wraps floats, with no state kept between calls. GetValueOrDefault
 * rests on IsValidated, RemapRef on Remap, and ClampWithin180Angle on ConvertToAngle180 followed
 * by Clamp. The functions that take a reference write the result back into their argument.
 */
#include "foundation/numbers/FloatExt.h"

#include <cmath>
#include <limits>

#include "foundation/Errors.h"

namespace Varnook::FloatExt {
namespace {

constexpr float FullTurn = 360;
constexpr float HalfTurn = 180;

}  // namespace

bool SafeEquals(float a, float b, float threshold) {
    const float excess = std::abs(a - b) - threshold;
    // For 1 and 1.001 the float difference exceeds the threshold by about 4.7e-8, which is under
    // the 6e-8 allowed here. Against 0 the allowance is 0, so `excess <= 0` is what still accepts
    // a difference of exactly the threshold.
    const float rounding = std::min(std::abs(a), std::abs(b)) * (std::numeric_limits<float>::epsilon() / 2);
    return excess <= 0 || excess < rounding;
}

bool IsValidated(float value) {
    return std::isfinite(value);
}

float GetValueOrDefault(float value, float defaultValue) {
    return IsValidated(value) ? value : defaultValue;
}

float Remap(float value, float currentValueRangeMin, float currentValueRangeMax, float newRangeMin,
            float newRangeMax) {
    const float share = (value - currentValueRangeMin) / (currentValueRangeMax - currentValueRangeMin);
    return newRangeMin + share * (newRangeMax - newRangeMin);
}

void RemapRef(float& value, float currentValueRangeMin, float currentValueRangeMax, float newRangeMin,
              float newRangeMax) {
    value = Remap(value, currentValueRangeMin, currentValueRangeMax, newRangeMin, newRangeMax);
}

float Truncate(float value, int digits) {
    const double scale = std::pow(10.0, digits);
    return static_cast<float>(std::trunc(value * scale) / scale);
}

void Abs(float& value) {
    value = std::abs(value);
}

void Abs(int& value) {
    if (value == std::numeric_limits<int>::min())
        throw OverflowError("The smallest integer has no absolute value");
    value = std::abs(value);
}

float ConvertToAngle180(float angle) {
    // fmod of an infinity is NaN, so this test must come first.
    if (std::isinf(angle)) return 0;
    const float withinTurn = std::fmod(angle, FullTurn);
    // 270 becomes -90, while 540 leaves a remainder of 180 and stays there.
    if (withinTurn > HalfTurn) return withinTurn - FullTurn;
    if (withinTurn < -HalfTurn) return withinTurn + FullTurn;
    return withinTurn;
}

void ClampWithin180Angle(float& angle, float min, float max) {
    // Wrapping first matters: with bounds of -30 and 30, an angle of 350 becomes -10 instead of
    // being cut to 30.
    angle = ConvertToAngle180(angle);
    Clamp(angle, min, max);
}

}  // namespace Varnook::FloatExt
