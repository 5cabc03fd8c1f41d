#pragma once

#include <array>

#include "platform/math/Geometry.h"

/// The volume that a world-to-clip matrix shows.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box just outside an edge.
    bool Touches(const Bounds& box) const;

private:
    std::array<Vec4, 6> planes;
};

/// The part of the screen that something covers, from −1 to 1 each way. It starts empty.
class ScreenPatch {
public:
    void Include(Vec4 clipPoint);
    void Include(const Bounds& box, const Mat4& worldToClip);
    void Include(const ScreenPatch& other);
    bool Overlaps(const ScreenPatch& other) const;

private:
    static constexpr float Far = 1e9f;

    Vec2 min{Far};
    Vec2 max{-Far};
};
