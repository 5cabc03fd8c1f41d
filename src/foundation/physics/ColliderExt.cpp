/*
 * Picks colliders by their distance from a point, filters them by tag, and switches a whole list
 * on, off or to trigger. The four distance queries end in AtRank, with the closest and furthest
 * being rank 0 of their order. Lists are taken by const reference, but the switches change the
 * colliders that the handles point to.
 */
#include "foundation/physics/ColliderExt.h"

#include "foundation/collections/ArrayExt.h"

namespace Varnook::ColliderExt {
namespace {

// The values are multipliers for the sort key, so they must stay 1 and -1.
enum class From { Closest = 1, Furthest = -1 };

// Takes the list by value because it sorts it; the caller's order stays as it was.
Ref<Collider> AtRank(Colliders colliders, Vec3 origin, int rank, From start) {
    if (colliders.empty()) throw InvalidOperationError("There are no colliders to choose from");
    if (rank < 0) throw ArgumentOutOfRangeError("A rank cannot be negative");
    ArrayExt::Sort(colliders, [&](const Ref<Collider>& collider) {
        // Squared distances rank the same as distances. For Furthest, distances 1, 2 and 3 give
        // keys -1, -4 and -9, so an ascending sort puts 3 first, and ties still keep their list
        // order.
        return LengthSquared(collider->GetTransform().Position() - origin) * static_cast<float>(start);
    });
    // The list is sorted by now, so the fallback is the closest or furthest collider, not the
    // caller's first.
    return IListExt::ElementAtOrDefault(colliders, rank, colliders.front());
}

}  // namespace

Ref<Collider> GetClosestCollider(const Colliders& colliders, Vec3 originPosition) {
    return GetNClosestCollider(colliders, originPosition, 0);
}

Ref<Collider> GetFurthestCollider(const Colliders& colliders, Vec3 originPosition) {
    return GetNFurthestCollider(colliders, originPosition, 0);
}

Ref<Collider> GetNClosestCollider(const Colliders& colliders, Vec3 originPosition, int n) {
    return AtRank(colliders, originPosition, n, From::Closest);
}

Ref<Collider> GetNFurthestCollider(const Colliders& colliders, Vec3 originPosition, int n) {
    return AtRank(colliders, originPosition, n, From::Furthest);
}

Colliders FilterCollider(const Colliders& colliders, std::string_view filterTag) {
    return ArrayExt::FindAll(
        colliders, [filterTag](const auto& collider) { return collider->Object().tag == filterTag; });
}

void DisableAllColliders(const Colliders& colliders) {
    for (const auto& collider : colliders) collider->SetEnabled(false);
}

void EnableAllColliders(const Colliders& colliders) {
    for (const auto& collider : colliders) collider->SetEnabled(true);
}

void SetAllCollidersTrigger(const Colliders& colliders, bool isTrigger) {
    for (const auto& collider : colliders) collider->isTrigger = isTrigger;
}

}  // namespace Varnook::ColliderExt
