#pragma once

#include <span>
#include <vector>

#include "skills/upgrades/UpgradeRules.h"

/// The live upgrade records and their file.
class UpgradeSave {
public:
    /// Converts a legacy save, and takes from `defaults` whatever the file lacks. The list never grows after
    /// this, so pointers to its records stay good.
    void Load(std::span<const UpgradeDataScriptable> defaults);
    /// A record marked `notSave` keeps what the file holds for it.
    void Write();

    std::vector<UpgradeData> saveDatas;
};
