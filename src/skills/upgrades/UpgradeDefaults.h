#pragma once

#include <vector>

#include "skills/upgrades/UpgradeRules.h"

class JsonNode;

/// The first record of each upgrade, as `assets/Upgrades.json` gives them: count, range and income, in that
/// order. Throws `AssetError`, naming the key, for one that play could not reach or use.
std::vector<UpgradeDataScriptable> ReadUpgradeDefaults(const JsonNode& asset);
