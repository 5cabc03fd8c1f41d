/*
 * Formats one level order entry as a line of text. It omits `defaultChapterIndex`, although
 * equality compares it.
 */
#include "foundation/levels/LevelFunnelData.h"

#include <fmt/core.h>

#include "foundation/enums/EnumExt.h"

std::string LevelFunnelData::ToString() const {
    return fmt::format("levelType: {} chapterIndex: {} levelIndex: {} chapterLevelIndex: {}",
                       Varnook::EnumExt::ToString(levelType), chapterIndex, levelIndex, chapterLevelIndex);
}
