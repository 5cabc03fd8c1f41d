#pragma once

#include "platform/math/Math.h"
#include "platform/scene/Layers.h"

/// Where the things that bosses throw and summon come down.
namespace Landing {

inline constexpr float RoadHeight = 0.5f;

/// The part of the field in which something may land.
struct Area {
    Vec2 xRange{-3.25f, 3.25f};  ///< Least and most.
    float minZ = 5;

    Vec3 Clamp(Vec3 point) const {
        return {std::clamp(point.x, xRange.x, xRange.y), point.y, std::max(point.z, minZ)};
    }
};

/// A random point on the road within `radius` of `center`, moved into `area`.
Vec3 Around(Vec3 center, float radius, const Area& area = {});

/// `point` at the height of the ground there, or of the road where there is none.
Vec3 OnGround(Vec3 point, LayerMask groundLayer = Layers::Mask(Layers::Ground));

}  // namespace Landing
