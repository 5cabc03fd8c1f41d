#pragma once

#include <vector>

#include "framework/types/UpgradeData.h"
#include "platform/scene/Templates.h"

/// What a spear tip has collected. Plain data, which `SpearTipController` does not use.
class SpearTip : public GameComponent {
public:
    int HowManyChibi = 0;
    Ref<Transform> StackPoint;
    Template hitParticle;
    bool IsBowReady = false;
    std::vector<Ref<Transform>> collectedBodies;
    UpgradeData capacityJSONData;
};
