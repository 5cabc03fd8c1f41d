#include "skills/upgrades/UpgradeSave.h"

#include "foundation/log/Log.h"
#include "framework/game/GameManager.h"
#include "framework/saves/DataManager.h"

namespace {

constexpr int CostWithoutFormula = 10;

const DataManager& Files() {
    return GameManager::Instance().DataManager();
}

}  // namespace

void UpgradeSave::Load(std::span<const UpgradeDataScriptable> defaults) {
    legacyFileRemains = ReadLegacySave();
    if (!legacyFileRemains) saveDatas = Files().ReadSave<UpgradeData>().value_or(std::vector<UpgradeData>());

    const std::size_t savedCount = saveDatas.size();
    for (UpgradeData record : defaults) {
        if (std::ranges::count(saveDatas, record.type, &UpgradeData::type) > 0) continue;
        if (savedCount == 0) record.cost = UpgradeRules::BasePrice(record.type).value_or(CostWithoutFormula);
        saveDatas.push_back(record);
    }
    for (UpgradeData& record : saveDatas) {
        if (record.type == UpgradeType::Count)
            record.level = std::clamp(record.level, 1, UpgradeRules::MaxCountLevel);
    }
    if (legacyFileRemains || saveDatas.size() > savedCount) Write();
}

bool UpgradeSave::ReadLegacySave() {
    const auto records = Files().ReadSave<JsonDatas>({.encrypted = true});
    if (!records || records->empty()) return false;

    Varnook::Log::Message("Old JSON data copied", Varnook::Colors::yellow);
    const JsonDatas& old = records->front();
    saveDatas = {{UpgradeType::Count, 0, old.transformCost, old.transformLevel + 1},
                 {UpgradeType::Range, old.fireForce, old.forceCost, old.forceLevel + 1},
                 {UpgradeType::Income, old.capacity, old.capacityCost, old.capacityLevel + 1}};
    return true;
}

void UpgradeSave::Write() {
    std::vector<UpgradeData> written = saveDatas;
    for (UpgradeData& record : written) {
        if (!record.notSave) continue;
        const auto stored = Files().ReadSave<UpgradeData>().value_or(std::vector<UpgradeData>());
        const auto kept = std::ranges::find(stored, record.type, &UpgradeData::type);
        if (kept != stored.end()) record = *kept;
    }
    // Left behind, the legacy file would replace later purchases at the next launch: keep trying.
    if (Files().WriteJson(written, WriteMode::Replace) && legacyFileRemains)
        legacyFileRemains = !Files().DeleteJSONData<JsonDatas>();
}
