#pragma once

#include <algorithm>

#include "framework/hub/ActionManager.h"

/// The live record of one upgrade, in the upgrade panel's list. Null when there is no such record, or no
/// list.
inline UpgradeData* SavedUpgrade(UpgradeType type) {
    if (!ActionManager::SavedUpgradeJSONData) return nullptr;
    std::vector<UpgradeData>& records = ActionManager::SavedUpgradeJSONData();
    const auto found = std::ranges::find(records, type, &UpgradeData::type);
    return found != records.end() ? &*found : nullptr;
}
