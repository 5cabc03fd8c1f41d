#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Queries see every collider that is switched on, triggers too, where its transform stands right now.
namespace Physics {

inline constexpr Vec3 Gravity{0, -9.81f, 0};

/// Each collider that touches the sphere, once, in the order they were switched on.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = Layers::All);

/// The nearest hit. A collider that the ray starts in is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 1000, LayerMask layers = Layers::All);

}  // namespace Physics
