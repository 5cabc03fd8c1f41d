#pragma once

#include <type_traits>

#include "platform/math/Color.h"
#include "platform/math/Math.h"

/// Any value that can be tweened, as four channels wide enough to hold every `int`.
struct TweenValue {
    TweenValue() = default;
    /// Fills every channel, so a number also serves as a uniform scale.
    TweenValue(double number) : channels(number) {}
    TweenValue(Vec2 vector) : channels(vector, 0, 0) {}
    TweenValue(Vec3 vector) : channels(vector, 0) {}
    TweenValue(Vec4 vector) : channels(vector) {}
    TweenValue(Color color) : channels(color.r, color.g, color.b, color.a) {}

    template <class Value>
    Value As() const {
        if constexpr (std::is_same_v<Value, Color>) {
            const Vec4 parts(channels);
            return {parts.x, parts.y, parts.z, parts.w};
        } else if constexpr (std::is_integral_v<Value>) {
            return static_cast<Value>(std::llround(channels.x));
        } else if constexpr (std::is_floating_point_v<Value>) {
            return static_cast<Value>(channels.x);
        } else {
            return Value(channels);
        }
    }

    glm::dvec4 channels{0};
};
