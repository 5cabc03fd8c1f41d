/*
 * Answers sphere and ray queries by walking the whole roster of colliders, with cheap tests of
 * layer and bounds before the exact sweep, in which a ray is a moving ball of radius 0.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/solver/Sweep.h"

namespace {

bool IsIn(const Collider& collider, LayerMask layers) {
    return (Layers::Mask(collider.Object().layer) & layers) != 0;
}

}  // namespace

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    const PlacedShape ball{.shape = {.radius = radius}, .center = center};
    const Bounds reach = ball.WorldBounds();
    std::vector<Ref<Collider>> found;
    for (const auto& entry : PhysicsWorld::Current().colliders) {
        if (!IsIn(*entry.part, layers)) continue;
        const PlacedShape placed = entry.part->Placed();
        // With no travel, the sweep is a plain test of whether the two touch now.
        if (Overlap(reach, placed.WorldBounds()) && Sweep(ball, {}, placed)) found.emplace_back(entry.part);
    }
    return found;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    constexpr float Farthest = 10'000;  // Keeps an infinite distance out of the arithmetic.
    const float length = std::min(maxDistance, Farthest);
    const PlacedShape start{.center = ray.origin};
    Bounds reach = start.WorldBounds();
    reach.Encapsulate(ray.At(length));

    std::optional<RaycastHit> nearest;
    for (const auto& entry : PhysicsWorld::Current().colliders) {
        if (!IsIn(*entry.part, layers)) continue;
        const PlacedShape placed = entry.part->Placed();
        if (!Overlap(reach, placed.WorldBounds())) continue;
        const auto touch = Sweep(start, ray.direction * length, placed);
        // A share of 0 means that the ray already touches the collider at its origin.
        if (!touch || touch->share == 0) continue;
        // A share of 0.25 on a length of 100 gives 25. This is a distance in world units when the
        // ray's direction has length 1.
        const float distance = touch->share * length;
        // On a tie, the collider that was switched on earlier stays.
        if (!nearest || distance < nearest->distance) {
            nearest = {entry.part, ray.At(distance), touch->normal, distance};
        }
    }
    return nearest;
}
