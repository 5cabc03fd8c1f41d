#pragma once

#include "foundation/levels/LevelFunnelData.h"
#include "framework/levels/LevelScriptable.h"

/// Decides which wave is played, builds its map, and clears a chapter's progress when it is won or lost.
class LevelManager : public ScriptableBase {
public:
    /// Builds the wave of the stored level. A missing level asset is logged as an error.
    void Initialize() override;

    /// In the level order that the current wave came from.
    int TotalChapterCount() const;
    /// The number of waves in the active chapter.
    int ChapterTotalLevelCount() const;

    /// Deletes the active chapter's skill save. If there was one, base health and experience start over.
    void ClearChapterData();

    /// The level asset that an entry of a level order stands for, such as "GiantLevel 3".
    static std::string AssetName(const LevelFunnelData& entry);
    /// The name of a chapter's skill save.
    static std::string ChapterFileName(int chapterIndex) { return "Chapter_" + std::to_string(chapterIndex); }

    // For debugging.
    void ShowHides();
    void TestGameWin();

    /// The current wave's own copy of its asset, with the money holders added.
    std::shared_ptr<LevelScriptable> activeLevel;
    std::shared_ptr<LevelScriptable> copyLevelScriptable;  ///< The same copy.
    LevelFunnelData activeLevelData;
    Ref<SceneObject> level;  ///< The current wave's map.

private:
    void ChooseEntry();
    void TakeEntryFrom(const std::vector<LevelFunnelData>& order, std::size_t index);
    void AddMoneyHolders();
    void BuildMap();
    void OnGameFail();

    int totalLevelCount = 0;  ///< Of the main level order, as the last build found it.
    std::vector<LevelFunnelData> levelFunnelDatas;
};
