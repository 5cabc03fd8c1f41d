#pragma once

#include "platform/math/Math.h"

/// A 2D rectangle given by its lower-left corner; y runs upward.
struct Rect {
    Vec2 position;
    Vec2 size;

    Vec2 Min() const { return position; }
    Vec2 Max() const { return position + size; }
    Vec2 Center() const { return position + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= position.x && point.y >= position.y && point.x <= Max().x && point.y <= Max().y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
    /// The smallest axis-aligned box around this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const {
        const Vec3 center = matrix * Vec4(Center(), 1);
        const Vec3 half = Size() * 0.5f;
        const Vec3 reach =
            glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
        return {center - reach, center + reach};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Of length 1.

    Vec3 At(float distance) const { return origin + direction * distance; }
};
