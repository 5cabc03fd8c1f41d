#pragma once

#include <optional>

#include "platform/physics/Shape.h"

struct SweepTouch {
    float share;  ///< Of the travel; 0 when the two touch from the start.
    Vec3 normal;  ///< Out of the obstacle. Meaningless when `share` is 0.
};

/// Where `mover` first touches `obstacle` on its straight way. With no travel it is a plain overlap test.
std::optional<SweepTouch> Sweep(const PlacedShape& mover, Vec3 travel, const PlacedShape& obstacle);

inline bool Overlap(const Bounds& left, const Bounds& right) {
    return left.min.z <= right.max.z && right.min.z <= left.max.z && left.min.x <= right.max.x &&
           right.min.x <= left.max.x && left.min.y <= right.max.y && right.min.y <= left.max.y;
}
