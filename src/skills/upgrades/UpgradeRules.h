#pragma once

#include <optional>

#include "framework/types/UpgradeData.h"

/// The default record of one upgrade.
using UpgradeDataScriptable = UpgradeData;

/// What the launcher's upgrades cost and give, by the present remote values.
namespace UpgradeRules {

inline constexpr int MaxCountLevel = 4;
/// Beyond any play, and far enough from the integers' end to count on from.
inline constexpr int HighestLevel = 1'000'000;
inline constexpr float MaxRange = 11500;
/// What the highest level would reach at the largest step that remote values allow. Kill money times this
/// stays far from the end of the floats, so earnings never stop.
inline constexpr float MaxIncome = 1e8f;

/// The price at level 1, before rounding. None for a type that has no formula.
std::optional<int> BasePrice(UpgradeType type);
/// What the record's next level costs.
int Price(const UpgradeData& record);
/// The record after one purchase.
UpgradeData Upgraded(UpgradeData record);
/// The record with its level and value brought within the bounds that play can reach.
UpgradeData WithinBounds(UpgradeData record);

}  // namespace UpgradeRules
