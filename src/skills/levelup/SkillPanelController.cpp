/*
 * Loads or creates the chapter's record when the first map starts, hands its owned skills to free
 * slots and keeps its file up to date. The record is shared: the hub's functions, the offers and
 * the running skills work on the same skill objects, so an upgrade is seen by all of them at once.
 * Changes made during a wave stay in memory until the wave is won. Changes made between a win and
 * the next running wave are written immediately. OnCreate only attaches handlers; the data exists
 * from OnFirstMap on.
 */
#include "skills/levelup/SkillPanelController.h"

#include <algorithm>

#include "foundation/collections/ListExt.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/saves/DataManager.h"
#include "skills/levelup/ExperienceController.h"
#include "skills/slots/SkillBar.h"

namespace {

// Far beyond what a chapter's level-ups and chests can give.
constexpr int HighestExperienceLevel = 1'000'000;
constexpr int LargestSkillNumber = 500;
constexpr int LargestSkillCount = 100;

// The limits are inclusive, and a NaN fails both comparisons, so it counts as out of reach.
template <class Number>
bool IsWithinReach(Number number, int least, int most) {
    return number >= least && number <= most;
}

/// Upgrades shorten a cooldown without a floor, so that alone may be negative.
bool IsWithinReach(const SkillData& skill) {
    return IsWithinReach(skill.skillLevel, 0, LargestSkillNumber) &&
           IsWithinReach(skill.coolDown, -LargestSkillNumber, LargestSkillNumber) &&
           IsWithinReach(skill.value, 0, LargestSkillNumber) &&
           IsWithinReach(skill.count, 0, LargestSkillCount) &&
           IsWithinReach(skill.skillEffectTime, 0, LargestSkillNumber);
}

}  // namespace

void SkillPanelController::OnCreate() {
    GameManager& game = GameManager::Instance();
    // Returning here leaves the hub's functions and events untouched by this object.
    if (game.LevelManager().activeLevelData.levelType == LevelType::BonusLevel)
        return Object().SetActive(false);

    ActionManager::GetSkillScriptable = [this](SkillType type) { return GetSkillScriptable(type); };
    ActionManager::ChapterData = [this] { return saveData; };
    ActionManager::OnSkillPurchasedOrUpdate.Attach(this, [this](const SkillDataPtr&) { OnSkillsChanged(); });
    ActionManager::OnSaveSkill.Attach(this, &SkillPanelController::OnSkillsChanged);
    ActionManager::OnWaveCompleted.Attach(this, &SkillPanelController::OnWaveCompleted);
    ActionManager::OnExperienceFull.Attach(this, &SkillPanelController::IncrementExperienceLevel);
    game.GameInit.Attach(this, &SkillPanelController::OnFirstMap);
}

void SkillPanelController::OnFirstMap() {
    GameManager& game = GameManager::Instance();
    // Detached at once, since a later map must not read the file again over the chapter in play.
    game.GameInit.Detach(this, &SkillPanelController::OnFirstMap);
    activeLevelData = game.LevelManager().activeLevelData;
    CHAPTER = LevelManager::ChapterFileName(activeLevelData.chapterIndex);
    ReadData();
}

// The order matters. The record must exist before the hub's functions can use it, and those must
// be set before the experience controller starts, because its Init asks the hub for the level. A
// new chapter, or one that replaces a refused save, is written straight away.
void SkillPanelController::ReadData() {
    const std::optional<ChapterData> saved = ReadSave();
    saveData = std::make_shared<ChapterData>(saved ? *saved : NewChapter());
    if (!saved) WriteData();

    ActionManager::GetSkillData = [this](SkillType type) { return GetSkillData(type); };
    ActionManager::ExperienceLevel = [this] { return saveData->experienceLevel; };
    UpdatePurchased(false);
    experienceController->Init();
}

// Accepts a save only as a whole. Each skill needs a definition, numbers within reach and a type
// that occurs once, so two records of one type refuse the file. An empty list is tested
// separately, because all_of would pass it. A refused file is set aside and the caller begins a
// new chapter.
std::optional<ChapterData> SkillPanelController::ReadSave() const {
    const DataManager& files = GameManager::Instance().DataManager();
    const auto records = files.ReadSave<ChapterData>({CHAPTER});
    if (!records) return std::nullopt;

    ChapterData chapter = records->front();
    const auto isSound = [&](const SkillDataPtr& skill) {
        return GetSkillScriptable(skill->skillType) && IsWithinReach(*skill) &&
               std::ranges::count(chapter.chapterSkills, skill->skillType, &SkillData::skillType) == 1;
    };
    if (!chapter.chapterSkills.empty() && IsWithinReach(chapter.experienceLevel, 0, HighestExperienceLevel) &&
        std::ranges::all_of(chapter.chapterSkills, isSound))
        return chapter;
    files.SetAside<ChapterData>(CHAPTER, "it does not hold a chapter's skills");
    return std::nullopt;
}

ChapterData SkillPanelController::NewChapter() const {
    ChapterData chapter{.experienceLevel = 1, .chapterSkills = {}};
    // Each definition's data is copied into a record of its own, so upgrades during the chapter
    // leave the definitions as they were.
    for (const SkillScriptable& definition : defaultSkillDatas)
        chapter.chapterSkills.push_back(std::make_shared<SkillData>(definition.SkillData()));
    return chapter;
}

void SkillPanelController::WriteData() {
    GameManager::Instance().DataManager().WriteJson(*saveData, WriteMode::Replace, {CHAPTER});
}

// The pointer leads into defaultSkillDatas, so it holds only while that list is not resized.
const SkillScriptable* SkillPanelController::GetSkillScriptable(SkillType type) const {
    const auto found = std::ranges::find(
        defaultSkillDatas, type, [](const SkillScriptable& skill) { return skill.SkillData().skillType; });
    return found == defaultSkillDatas.end() ? nullptr : &*found;
}

SkillDataPtr SkillPanelController::GetSkillData(SkillType type) const {
    const auto found = std::ranges::find(saveData->chapterSkills, type, &SkillData::skillType);
    return found == saveData->chapterSkills.end() ? nullptr : *found;
}

// An owned skill beyond the last slot is left unused.
void SkillPanelController::UpdatePurchased(bool activateImmediately) {
    for (const SkillDataPtr& skill : saveData->chapterSkills) {
        if (skillBars.empty()) return;
        // Skills that already have a slot are passed over, so this can run after every change and
        // still give each skill one slot.
        if (!skill->isPurchased || std::ranges::count(purchasedSkills, skill->skillType) > 0) continue;
        purchasedSkills.push_back(skill->skillType);
        // Taking the slot out of skillBars also lowers the free count that the offers are drawn
        // with.
        const Ref<SkillBar> slot = Varnook::ListExt::RemoveFirst(skillBars);
        // The definition is found, since a save with an undefined skill is refused and a new
        // chapter is built from the definitions.
        GetSkillScriptable(skill->skillType)->Init(skill, *slot, activateImmediately);
        activatedSkillBars.push_back(slot);
    }
}

// The new skill gets its slot first. The file is then written only if the last won wave has been
// saved and no new one runs, so a choice made in mid-wave reaches the disk with the next win.
void SkillPanelController::OnSkillsChanged() {
    UpdatePurchased(true);
    if (waveSaved) WriteData();
}

void SkillPanelController::OnWaveCompleted() {
    WriteData();
    waveSaved = true;
}

// Not on `OnWaveStarted`, which may come while a panel opened between the waves still awaits its choice.
void SkillPanelController::OnFixedUpdate() {
    // Once the game is running again, changes belong to the new wave and wait for its end.
    if (GameManager::Instance().ExecuteGame()) waveSaved = false;
}
