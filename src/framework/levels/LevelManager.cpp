/*
 * Turns the stored level number into a playable wave: it picks an entry from the main or the
 * looping level order, loads its asset, adds money holders to the spawn groups and instantiates
 * the map. The order that supplied the entry is copied and kept, because the chapter counts and
 * the step back after a defeat are worked out from it. Base health and experience are kept apart
 * from the chapter's skill file, so leaving or losing a chapter has to reset both.
 */
#include "framework/levels/LevelManager.h"

#include <numeric>

#include "foundation/collections/ListExt.h"
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/levels/LevelMap.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/DataManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/SkillData.h"
#include "platform/core/MessageLog.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"

namespace {

/// The stored level must leave the chapter first, or a crash would resume it without its skills.
void DeleteChapterFile(int chapterIndex) {
    Preferences::Flush();
    GameManager::Instance().DataManager().DeleteJSONData<ChapterData>(
        LevelManager::ChapterFileName(chapterIndex));
}

void ResetChapterProgress() {
    PrefManager::SetBaseHealth(PrefManager::FullBaseHealth);
    PrefManager::SetExperience(0);
}

void ClearChapter(int chapterIndex) {
    const DataManager& files = GameManager::Instance().DataManager();
    // The file also marks progress that is still to be reset. Without this check, every later wave
    // of a chapter would clear the previous chapter again and refill the base health.
    if (!files.HasJSONData<ChapterData>(LevelManager::ChapterFileName(chapterIndex))) return;
    ResetChapterProgress();
    DeleteChapterFile(chapterIndex);
}

}  // namespace

std::string LevelManager::AssetName(const LevelFunnelData& entry) {
    return Varnook::EnumExt::ToDescription(entry.levelType) + ' ' + std::to_string(entry.levelIndex);
}

void LevelManager::Initialize() {
    // Dropped first, so that a missing asset leaves no wave at all instead of the previous one.
    activeLevel.reset();
    copyLevelScriptable.reset();
    totalLevelCount = static_cast<int>(RemoteManager::Instance().LevelFunnel().size());
    ChooseEntry();
    const std::string name = AssetName(activeLevelData);
    if (!LevelScriptable::Exists(name))
        return MessageLog::Error("The level asset \"" + name + "\" is missing");

    activeLevel = std::make_shared<LevelScriptable>(name);
    copyLevelScriptable = activeLevel;
    AddMoneyHolders();
    BuildMap();
}

void LevelManager::ChooseEntry() {
    const RemoteManager& remote = RemoteManager::Instance();
    const int level = PrefManager::GetLevel();
    // Levels count from 1: with 40 entries, level 40 takes index 39 and level 41 goes to the
    // looping order. An entry whose asset is missing falls through to the looping order as well.
    if (level <= std::ssize(remote.LevelFunnel())) {
        TakeEntryFrom(remote.LevelFunnel(), level - 1);
        if (LevelScriptable::Exists(AssetName(activeLevelData))) return;
    }
    TakeEntryFrom(remote.LoopLevelFunnel(), remote.LoopIndexOf(level));
}

void LevelManager::TakeEntryFrom(const std::vector<LevelFunnelData>& order, std::size_t index) {
    levelFunnelDatas = order;
    activeLevelData = order[index];
}

void LevelManager::AddMoneyHolders() {
    const LevelType type = activeLevelData.levelType;
    if (type == LevelType::GiantLevel || type == LevelType::FinalGiant) return;
    const RemoteManager& remote = RemoteManager::Instance();
    std::vector<SyncroneWaveData>& groups = activeLevel->SyncroneWaveDatas();
    // An empty list must stop here, since the loop below takes a remainder by the number of
    // groups.
    if (PrefManager::GetLevel() <= remote.EnemyWithDiamondStartLevel() || groups.empty()) return;

    // Indices are shuffled instead of the groups, which keep their own order in the wave. Wrapping
    // round deals the holders evenly: 5 over 3 groups gives 2, 2 and 1.
    std::vector<int> order(groups.size());
    std::iota(order.begin(), order.end(), 0);
    Varnook::ListExt::ShufflePlus(order);

    const int count =
        type == LevelType::BonusLevel ? remote.DiamondCountBonusLevel() : remote.DiamondCountNormalLevel();
    for (int i = 0; i < count; ++i)
        groups[order[i % order.size()]].waveEnemies.push_back({EnemyType::EnemyDiamond});
}

void LevelManager::BuildMap() {
    activeLevel->Initialize();
    // On entering chapter 3 this clears what chapter 2 left, before the new map exists.
    ClearChapter(activeLevelData.chapterIndex - 1);

    // Attached once, and after every handler that the scene has attached so far.
    Event<>& gameFail = GameManager::Instance().GameFail;
    gameFail.Detach(this, &LevelManager::OnGameFail);
    gameFail.Attach(this, &LevelManager::OnGameFail);

    level = Instantiate(activeLevel->levelPrefab);
    LevelMap& map = *level->GetComponent<LevelMap>();
    map.ActiveLevelScriptable = activeLevel;
    map.ActiveLevelFunnelData = activeLevelData;
}

int LevelManager::TotalChapterCount() const {
    // Equals the number of chapters only while each one has exactly one FinalGiant entry.
    return static_cast<int>(
        std::ranges::count(levelFunnelDatas, LevelType::FinalGiant, &LevelFunnelData::levelType));
}

int LevelManager::ChapterTotalLevelCount() const {
    return static_cast<int>(
        std::ranges::count(levelFunnelDatas, activeLevelData.chapterIndex, &LevelFunnelData::chapterIndex));
}

void LevelManager::ClearChapterData() {
    ClearChapter(activeLevelData.chapterIndex);
}

void LevelManager::OnGameFail() {
    const int storedLevel = PrefManager::GetLevel();
    if (storedLevel == RemoteManager::Instance().InterstitialStartingLevel())
        PrefManager::SetInterActivated(true);
    ResetChapterProgress();

    // Finds an entry because the active one was copied from this same list.
    const auto first =
        std::ranges::find(levelFunnelDatas, activeLevelData.chapterIndex, &LevelFunnelData::chapterIndex);
    // Steps back to the chapter's first wave: stored level 17 at chapter position 4, with the
    // first at position 1, becomes 14. It must come before the deletion, which flushes the
    // preferences before it removes the file.
    PrefManager::SetLevel(storedLevel - (activeLevelData.chapterLevelIndex - first->chapterLevelIndex));
    DeleteChapterFile(activeLevelData.chapterIndex);
}

void LevelManager::ShowHides() {
    for (const auto& object : Scene::Objects()) object->hidden = false;
}

void LevelManager::TestGameWin() {
    GameManager::Instance().GameWin.Raise();
}
