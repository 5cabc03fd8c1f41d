/*
 * Picks random landing points inside a disc, kept within an area, and finds the height of the
 * ground below a point.
 */
#include "enemies/bosses/Landing.h"

#include "platform/core/Random.h"
#include "platform/physics/Physics.h"

namespace Landing {
namespace {

constexpr float ProbeHeight = 5.75f;
constexpr float ProbeLength = 100;

}  // namespace

Vec3 Around(Vec3 center, float radius, const Area& area) {
    const float angle = Random::Range(0.f, 2 * Pi);
    // The square root spreads points evenly over the disc; without it they would crowd the centre.
    // A draw of 0.25 gives half the radius.
    const float reach = radius * std::sqrt(Random::Value());
    return area.Clamp({center.x + reach * std::cos(angle), RoadHeight, center.z + reach * std::sin(angle)});
}

Vec3 OnGround(Vec3 point, LayerMask groundLayer) {
    const auto hit =
        Physics::Raycast({{point.x, ProbeHeight, point.z}, Axis::Down}, ProbeLength, groundLayer);
    return {point.x, hit ? hit->point.y : RoadHeight, point.z};
}

}  // namespace Landing
