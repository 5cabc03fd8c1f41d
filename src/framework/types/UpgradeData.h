#pragma once

#include "framework/types/UpgradeType.h"

/// One launcher upgrade's saved state. The field names are the keys of the save.
struct UpgradeData {
    UpgradeType type = UpgradeType::Count;
    float value = 0;
    int cost = 0;
    int level = 0;
    bool notSave = false;

    bool operator==(const UpgradeData&) const = default;
};

/// The upgrade save of older versions, which is read once and converted.
struct JsonDatas {
    float fireForce = 0;
    float capacity = 0;
    int forceLevel = 0;
    int capacityLevel = 0;
    int transformLevel = 0;
    int forceCost = 0;
    int capacityCost = 0;
    int transformCost = 0;
};
