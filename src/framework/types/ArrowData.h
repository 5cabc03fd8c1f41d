#pragma once

#include <vector>

#include "framework/types/UpgradeType.h"
#include "platform/render/Material.h"
#include "platform/scene/Templates.h"

/// One bow, and the levels of the Range upgrade that it serves.
struct ArrowData {
    std::vector<int> upgradeLevels;
    Template bowModelPrefab;
    std::vector<MaterialPtr> ropeMaterials;
    Ref<SceneObject> bowModel;  ///< The copy of `bowModelPrefab` that `PrefabManager::GetArrowData` made.
};

/// The parts of the spear that show in one spear-count phase.
struct ArrowPhase {
    ArrowType arrowType = ArrowType::FirstPhase;
    std::vector<Ref<Transform>> phaseObjects;
};
