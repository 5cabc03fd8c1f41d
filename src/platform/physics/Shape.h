#pragma once

#include <span>

#include "platform/math/Geometry.h"

/// A collider's convex volume in world units, about its own centre: a core grown by `radius`. The core
/// is the hull of `points` when there are any, and otherwise a box (flat for a capsule, a point for a ball).
struct Shape {
    Vec3 halfExtents;  ///< Of the core, or of the box around its points.
    float radius = 0;
    std::span<const Vec3> points;  ///< Unscaled; they belong to the collider.
    Vec3 pointScale{1};
};

/// A shape where it stands in the world.
struct PlacedShape {
    Shape shape;
    Vec3 center;
    Quat rotation;

    Bounds WorldBounds() const;
};
