/*
 * Builds the live list of upgrade records and writes it back. Load takes the legacy save if there
 * is one, otherwise the present file, and then fills the gaps from the defaults. It writes only if
 * it converted or added something.
 */
#include "skills/upgrades/UpgradeSave.h"

#include "foundation/log/Log.h"
#include "framework/game/GameManager.h"
#include "framework/saves/DataManager.h"

namespace {

constexpr int CostWithoutFormula = 10;

const DataManager& Files() {
    return GameManager::Instance().DataManager();
}

std::optional<std::vector<UpgradeData>> ReadLegacySave() {
    const auto records = Files().ReadSave<JsonDatas>({.encrypted = true});
    if (!records) return std::nullopt;

    Varnook::Log::Message("Old JSON data copied", Varnook::Colors::yellow);
    const JsonDatas& old = records->front();
    // Legacy levels count from 0, so a stored 3 becomes 4. The cap comes before the addition, so
    // that the largest int cannot overflow.
    const auto countedFromOne = [](int level) { return std::min(level, UpgradeRules::HighestLevel) + 1; };
    return {{{UpgradeType::Count, 0, old.transformCost, countedFromOne(old.transformLevel)},
             {UpgradeType::Range, old.fireForce, old.forceCost, countedFromOne(old.forceLevel)},
             {UpgradeType::Income, old.capacity, old.capacityCost, countedFromOne(old.capacityLevel)}}};
}

/// False when the list has a record of that type already.
bool AddIfNew(std::vector<UpgradeData>& records, UpgradeData record) {
    // The first record of a type wins. Load therefore adds the saved records before the defaults,
    // and a duplicate in the file is dropped.
    if (std::ranges::count(records, record.type, &UpgradeData::type) > 0) return false;
    records.push_back(UpgradeRules::WithinBounds(record));
    return true;
}

}  // namespace

void UpgradeSave::Load(std::span<const UpgradeDataScriptable> defaults) {
    saveDatas.clear();
    const auto legacy = ReadLegacySave();
    const auto saved = legacy ? legacy : Files().ReadSave<UpgradeData>();
    for (const UpgradeData& record : saved.value_or(std::vector<UpgradeData>())) AddIfNew(saveDatas, record);

    bool completed = false;
    for (UpgradeData record : defaults) {
        // Only a first start takes the remote base price. A record that an existing save merely
        // lacks keeps its default cost.
        if (!saved) record.cost = UpgradeRules::BasePrice(record.type).value_or(CostWithoutFormula);
        // The |= always evaluates its right side, so later defaults are still added once one has
        // been.
        completed |= AddIfNew(saveDatas, record);
    }
    if (legacy || completed) Write();
    // Changes reach the disk in order, so the legacy file stays until the new one is there.
    if (legacy) Files().DeleteJSONData<JsonDatas>();
}

void UpgradeSave::Write() {
    // A copy, so that putting back stored values for the file leaves the offered ones in play.
    std::vector<UpgradeData> written = saveDatas;
    for (UpgradeData& record : written) {
        if (!record.notSave) continue;
        const auto stored = Files().ReadSave<UpgradeData>().value_or(std::vector<UpgradeData>());
        const auto kept = std::ranges::find(stored, record.type, &UpgradeData::type);
        if (kept != stored.end()) record = *kept;
    }
    // Replaces the whole file, which is why a record marked notSave must still be in the list.
    Files().WriteJson(written, WriteMode::Replace);
}
