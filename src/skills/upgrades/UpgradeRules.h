#pragma once

#include <optional>

#include "framework/types/UpgradeData.h"

/// The default record of one upgrade.
using UpgradeDataScriptable = UpgradeData;

/// What the launcher's upgrades cost and give, by the present remote values.
namespace UpgradeRules {

inline constexpr int MaxCountLevel = 4;

/// The price at level 1, before rounding. None for a type that has no formula.
std::optional<int> BasePrice(UpgradeType type);
/// What the record's next level costs.
int Price(const UpgradeData& record);
/// The record after one purchase.
UpgradeData Upgraded(UpgradeData record);

}  // namespace UpgradeRules
