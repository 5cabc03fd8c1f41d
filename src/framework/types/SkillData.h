#pragma once

#include <memory>
#include <vector>

#include "framework/types/SkillType.h"

/// One skill's state in the current chapter. Each skill gives `value`, `count` and `skillEffectTime` its
/// own meaning. The field names are the keys of the save.
struct SkillData {
    SkillType skillType = SkillType::ArrowRain;
    int skillLevel = 0;
    float coolDown = 0;  ///< Seconds.
    float value = 0;
    int count = 0;
    float skillEffectTime = 0;  ///< Seconds.
    bool isPurchased = false;

    /// 1 for the same record, which is any of the same skill; otherwise 0.
    int CompareTo(const SkillData& other) const { return skillType == other.skillType ? 1 : 0; }
    bool operator==(const SkillData&) const = default;
};

/// The save, the slots, the skills and the offer boxes share one record per skill and change it in place.
using SkillDataPtr = std::shared_ptr<SkillData>;

/// A chapter's skill save.
struct ChapterData {
    int experienceLevel = 0;
    std::vector<SkillDataPtr> chapterSkills;
};
