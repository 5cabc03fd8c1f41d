#pragma once

#include <string>

#include "foundation/levels/LevelType.h"

/// One entry of a level order.
struct LevelFunnelData {
    LevelType levelType = LevelType::BonusLevel;
    int chapterIndex = 0;         ///< From 1. Raised in the loop order, so that chapters keep counting up.
    int levelIndex = 0;           ///< The number in the level asset's name.
    int chapterLevelIndex = 0;    ///< The wave's place in its chapter, from 1.
    int defaultChapterIndex = 0;  ///< The chapter as parsed.

    std::string ToString() const;
    bool operator==(const LevelFunnelData&) const = default;
};
