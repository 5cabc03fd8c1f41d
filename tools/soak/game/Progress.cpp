/*
 * Sums up the running game's preferences, saved upgrades and chapter skills as six plain numbers,
 * so that what a later launch finds can be compared with a moment of an earlier one.
 */
#include "game/Progress.h"

#include <fmt/core.h>

#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/SkillData.h"
#include "framework/types/UpgradeData.h"

Progress Progress::Observe() {
    Progress now{PrefManager::GetLevel(), PrefManager::GetMoney(), PrefManager::GetExperience(),
                 PrefManager::GetBaseHealth()};
    for (const UpgradeData& upgrade : ActionManager::SavedUpgradeJSONData())
        now.upgradeLevels += upgrade.level;
    // A skill that is not purchased adds nothing, whatever its level.
    for (const SkillDataPtr& skill : ActionManager::ChapterData()->chapterSkills)
        now.skillLevels += skill->isPurchased ? skill->skillLevel : 0;
    return now;
}

// The preferences must match exactly, floats included. Money 100 with 3 upgrade levels keeps an
// earlier 100 with 2, but money 40 with 2 does not.
bool Progress::Keeps(const Progress& earlier) const {
    return level == earlier.level && money == earlier.money && experience == earlier.experience &&
           baseHealth == earlier.baseHealth && upgradeLevels >= earlier.upgradeLevels &&
           skillLevels >= earlier.skillLevels;
}

std::string Progress::Text() const {
    return fmt::format("level {}, money {}, experience {}, health {}, {} upgrade levels, {} skill levels",
                       level, money, experience, baseHealth, upgradeLevels, skillLevels);
}
