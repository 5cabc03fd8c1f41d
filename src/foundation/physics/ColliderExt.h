#pragma once

#include <string_view>
#include <vector>

#include "platform/physics/Collider.h"

namespace Varnook::ColliderExt {

using Colliders = std::vector<Ref<Collider>>;

// By the distance to each collider's transform; on a tie the earlier wins. An empty list throws
// `InvalidOperationError`.
Ref<Collider> GetClosestCollider(const Colliders& colliders, Vec3 originPosition);
Ref<Collider> GetFurthestCollider(const Colliders& colliders, Vec3 originPosition);
// `n` counts from 0, and one past the end counts as 0. A negative one throws `ArgumentOutOfRangeError`.
Ref<Collider> GetNClosestCollider(const Colliders& colliders, Vec3 originPosition, int n);
Ref<Collider> GetNFurthestCollider(const Colliders& colliders, Vec3 originPosition, int n);

/// Those whose object has the tag.
Colliders FilterCollider(const Colliders& colliders, std::string_view filterTag);
void DisableAllColliders(const Colliders& colliders);
void EnableAllColliders(const Colliders& colliders);
void SetAllCollidersTrigger(const Colliders& colliders, bool isTrigger);

}  // namespace Varnook::ColliderExt
