#pragma once

#include <optional>

#include "foundation/levels/LevelFunnelData.h"
#include "skills/slots/SkillScriptable.h"

class ExperienceController;

/// Owns the chapter's skills and experience level: reads and writes their save, gives each owned skill a
/// slot, and publishes the records on the hub. It switches itself off in a scene that begins on a bonus wave.
class SkillPanelController : public GameComponent {
public:
    /// Null for a skill without a definition.
    const SkillScriptable* GetSkillScriptable(SkillType type) const;
    void IncrementExperienceLevel() { ++saveData->experienceLevel; }
    /// Empty until the scene's first map has started.
    const std::shared_ptr<ChapterData>& SaveData() const { return saveData; }
    const std::vector<SkillScriptable>& DefaultSkillDatas() const { return defaultSkillDatas; }
    std::vector<Ref<SkillBar>>& SkillBars() { return skillBars; }

    void OnCreate() override;
    void OnFixedUpdate() override;

    Ref<ExperienceController> experienceController;
    std::vector<SkillScriptable> defaultSkillDatas;  ///< In the order of the chapter's records.
    std::vector<Ref<SkillBar>> skillBars;            ///< The free slots, in the order they are handed out.

private:
    void OnFirstMap();
    void ReadData();
    std::optional<ChapterData> ReadSave() const;
    ChapterData NewChapter() const;
    void WriteData();
    SkillDataPtr GetSkillData(SkillType type) const;
    void UpdatePurchased(bool activateImmediately);
    void OnSkillsChanged();
    void OnWaveCompleted();

    std::shared_ptr<ChapterData> saveData;
    std::vector<SkillType> purchasedSkills;         ///< Those that have a slot.
    std::string CHAPTER;                            ///< The name of the chapter's record file.
    LevelFunnelData activeLevelData;                ///< The first wave that the scene set up.
    std::vector<Ref<SkillBar>> activatedSkillBars;  ///< The slots handed out, in that order.
    /// From a won wave's save until the next wave runs. A change made then still belongs to the won wave.
    bool waveSaved = false;
};
