/*
 * Holds the stored level against the one that the wave events make due. OnWin and OnFail set the
 * due level through EndWave, and AfterFrame lets the stored one stay or move there. AfterFrame has
 * to run before the first wave event, since it gives the due level its first value.
 */
#include "checks/ProgressCheck.h"

#include <limits>

#include <fmt/core.h>

#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/core/MessageLog.h"

namespace {

/// The loop order starts over after the main one.
bool EndsChapter(int level) {
    const RemoteManager& remote = RemoteManager::Instance();
    const auto& main = remote.LevelFunnel();
    const auto& loop = remote.LoopLevelFunnel();
    // Levels count from 1. With 10 main entries and 4 in the loop, levels 11 and 15 both take loop
    // entry 0.
    const std::size_t place = level - 1;
    const LevelFunnelData& entry =
        place < main.size() ? main[place] : loop[(place - main.size()) % loop.size()];
    return entry.levelType == LevelType::FinalGiant;
}

/// From the level order alone, so that it does not share a mistake with the game's own sum.
int FirstLevelOfChapter(int level) {
    while (level > 1 && !EndsChapter(level - 1)) --level;
    return level;
}

}  // namespace

void ProgressCheck::AfterFrame() {
    const float money = PrefManager::GetMoney();
    if (money < 0 || !std::isfinite(money)) MessageLog::Error(fmt::format("The money is {}", money));

    const int level = PrefManager::GetLevel();
    if (!dueLevel) dueLevel = storedLevel = level;
    if (level != storedLevel && level != dueLevel)
        MessageLog::Error(
            fmt::format("The level went from {} to {}, not {}", *storedLevel, level, *dueLevel));
    // Taking in even a wrong level logs a jump once, not on every frame.
    storedLevel = level;
}

void ProgressCheck::OnWaveStart() {
    const int level = PrefManager::GetLevel();
    if (level != dueLevel)
        MessageLog::Error(fmt::format("Level {} started in place of {}", level, *dueLevel));
    dueLevel = level;
    waveIsRunning = true;
}

void ProgressCheck::OnWin() {
    // The highest int stays put, as adding 1 would overflow.
    EndWave(*dueLevel == std::numeric_limits<int>::max() ? *dueLevel : *dueLevel + 1);
}

void ProgressCheck::OnFail() {
    EndWave(FirstLevelOfChapter(*dueLevel));
}

void ProgressCheck::EndWave(int nextLevel) {
    // Clears the flag as it tests it; a second end is logged and leaves the due level alone.
    if (!std::exchange(waveIsRunning, false)) return MessageLog::Error("A wave ended that was not running");
    dueLevel = nextLevel;
}
