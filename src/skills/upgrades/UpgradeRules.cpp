/*
 * Works out what an upgrade costs and what it adds. Prices come from a base and an increment for
 * each type, both read from the remote values at every call, so a price can change while the
 * records stay the same. Upgraded and WithinBounds take a record by value and return the changed
 * copy, which leaves storing it to the caller.
 */
#include "skills/upgrades/UpgradeRules.h"

#include <limits>

#include "foundation/numbers/MathExt.h"
#include "framework/remote/RemoteManager.h"

namespace {

constexpr int Surcharge = 10;
constexpr float PriceStep = 5;
constexpr float RangeStep = 175;

struct Formula {
    int base;
    int increment;
};

std::optional<Formula> FormulaOf(UpgradeType type) {
    const RemoteManager& remote = RemoteManager::Instance();
    switch (type) {
        case UpgradeType::Count:
            return Formula{remote.NewUpgradeCountPrice(), remote.UpgradeCountPriceIncrementValue()};
        case UpgradeType::Range:
            return Formula{remote.UpgradeButtonRangePrice(), remote.UpgradeRangePriceIncrementValue()};
        case UpgradeType::Income:
            return Formula{remote.UpgradeButtonIncomePrice(), remote.UpgradeIncomePriceIncrementValue()};
        default:
            return std::nullopt;
    }
}

int UnroundedPrice(const UpgradeData& record) {
    const auto formula = FormulaOf(record.type);
    // A type without a formula keeps the cost that its record carries.
    if (!formula) return record.cost;
    if (record.level == 1) return formula->base;
    // With a base of 50 and an increment of 20, level 1 costs 50 and level 2 costs 20 * 2 + 50 +
    // 10 = 100. The sum is made in 64 bits because a high level times the increment can pass the
    // end of int: 1,000,000 * 3,000 already does.
    const std::int64_t price = std::int64_t{formula->increment} * record.level + formula->base + Surcharge;
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}

}  // namespace

std::optional<int> UpgradeRules::BasePrice(UpgradeType type) {
    const auto formula = FormulaOf(type);
    return formula ? std::optional(formula->base) : std::nullopt;
}

int UpgradeRules::Price(const UpgradeData& record) {
    return MathExt::RoundTo(UnroundedPrice(record), PriceStep);
}

UpgradeData UpgradeRules::Upgraded(UpgradeData record) {
    switch (record.type) {
        case UpgradeType::Count:
            record.value = 0;
            break;
        case UpgradeType::Range:
            // A result within 1 of the maximum, or beyond it, becomes the maximum: 11,400 + 175
            // gives 11,500, while 11,300 + 175 stays 11,475.
            record.value = record.value + RangeStep > MaxRange - 1 ? MaxRange : record.value + RangeStep;
            break;
        case UpgradeType::Income:
            record.value =
                std::min(record.value + RemoteManager::Instance().UpgradeIncomeMultiplier(), MaxIncome);
            break;
        default:
            return record;
    }
    ++record.level;
    // The level must be raised first, since the price is that of the level after the new one.
    record.cost = Price(record);
    return record;
}

UpgradeData UpgradeRules::WithinBounds(UpgradeData record) {
    record.level =
        std::clamp(record.level, 1, record.type == UpgradeType::Count ? MaxCountLevel : HighestLevel);
    if (record.type == UpgradeType::Range) record.value = std::clamp(record.value, 0.f, MaxRange);
    if (record.type == UpgradeType::Income) record.value = std::clamp(record.value, 0.f, MaxIncome);
    return record;
}
