#pragma once

/// The launcher's starting values and prices in the older level format. Nothing reads them.
struct SpawnData {
    float defaultForce = 0;
    float defaultCapacity = 0;
    int defaultTransformLevel = 0;
    int forceUpgradeCost = 0;
    int capacityUpgradeCost = 0;
    int transformUpgradeCost = 0;
};
