#pragma once

#include "content/figures/EnemyLimits.h"
#include "platform/render/Material.h"
#include "platform/render/shapes/Model.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/JsonNode.h"

/// Rocks, and the pieces that props break into.
namespace Rubble {

/// A white, lumpy, flat-shaded ellipsoid. Each `variant` has other lumps.
Model Rock(Vec3 radii, int variant = 0, int sides = 7, int rings = 4);

/// Adds copies of `piece` as children, in two tiers round a ball of that radius, each with its +Y outward.
void AddPieces(SceneObject& root, const MeshPtr& piece, const std::vector<MaterialPtr>& materials,
               float radius);

/// Adds a break effect of that class, with the "forceAmount" and "torqueAmount" of `tuning`.
template <class Effect>
void AddBreak(SceneObject& root, const JsonNode& tuning) {
    auto& effect = root.AddComponent<Effect>();
    effect.forceAmount = tuning["forceAmount"].Within(0, EnemyLimits::StrongestPush).Float();
    effect.torqueAmount = tuning["torqueAmount"].Within(0, EnemyLimits::StrongestPush).Float();
}

}  // namespace Rubble
