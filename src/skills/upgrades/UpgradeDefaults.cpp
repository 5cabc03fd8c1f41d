#include "skills/upgrades/UpgradeDefaults.h"

#include <limits>

#include "platform/storage/JsonNode.h"

namespace {

/// The least first income: below it a kill would pay next to nothing. A hundredth is the step that one
/// upgrade adds by default.
constexpr double LeastIncome = 0.01;

struct Bounds {
    double leastValue;
    double mostValue;
    int mostLevel;
};

UpgradeDataScriptable ReadDefault(const JsonNode& asset, UpgradeType type, std::string_view key,
                                  Bounds bounds) {
    const JsonNode node = asset[key].Only({"value", "cost", "level"});
    return {type, node["value"].Within(bounds.leastValue, bounds.mostValue).Float(),
            node["cost"].Within(0, std::numeric_limits<int>::max()).Int(),
            node["level"].Within(1, bounds.mostLevel).Int()};
}

}  // namespace

std::vector<UpgradeDataScriptable> ReadUpgradeDefaults(const JsonNode& asset) {
    using namespace UpgradeRules;
    asset.Only({"count", "range", "income"});
    // The count upgrade gives its level in prongs, and has no value. The range's is the weakest throw's
    // impulse, which the launcher's spear must let through.
    return {ReadDefault(asset, UpgradeType::Count, "count", {0, 0, MaxCountLevel}),
            ReadDefault(asset, UpgradeType::Range, "range", {0, MaxRange, HighestLevel}),
            ReadDefault(asset, UpgradeType::Income, "income", {LeastIncome, MaxIncome, HighestLevel})};
}
