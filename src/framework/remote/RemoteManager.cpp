/*
 * Reads the remote tuning and fits it to the player's progress. Init first replaces all values,
 * then applies the interstitial rule and renumbers the loop chapters, which both edit the values
 * just read. It is attached to OnWaveLoaded as well, so callers should not keep references to
 * level entries from one wave to the next.
 */
#include "framework/remote/RemoteManager.h"

#include <limits>

#include "foundation/levels/RemoteParsers.h"
#include "framework/game/VarnUtil.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/scene/CreateOnFirstUse.h"
#include "platform/services/RemoteConfig.h"

using namespace Varnook;

RemoteManager& RemoteManager::Instance() {
    static Ref<RemoteManager> instance;
    return CreateOnFirstUse(instance, &RemoteManager::Init);
}

void RemoteManager::OnFirstFrame() {
    ActionManager::OnWaveLoaded.Attach(this, &RemoteManager::Init);
}

void RemoteManager::Init() {
    values = RemoteValues::Read();
    // Read after the values, which set a rejected order aside in favour of its default.
    levelFunnel =
        StringExt::GetRemoteLevelOrder(RemoteConfig::GetString("level_funnel", VarnUtil::LEVEL_FUNNEL));
    loopLevelFunnel = StringExt::GetRemoteLevelOrder(
        RemoteConfig::GetString("loop_level_funnel", VarnUtil::LOOP_LEVEL_FUNNEL));
    ApplyInterstitialRule();
    NumberLoopChapters();
}

std::vector<float> RemoteManager::ExperienceFunnel() const {
    return StringExt::SplitRemoteStringToFloat(values.experienceFunnel);
}

std::vector<int> RemoteManager::GetDynamicRewardedProbability() const {
    return StringExt::SplitRemoteStringToInt(values.dynamicRewardMultipliers);
}

void RemoteManager::ApplyInterstitialRule() {
    // Below the starting level the toggle is forced off, whatever the stored flag says. From that
    // level on, the flag forces it on; without the flag the remote value stands.
    if (PrefManager::GetLevel() < values.interstitialStartingLevel) {
        values.interToggle = false;
    } else if (PrefManager::GetInterActivated()) {
        values.interToggle = true;
    }
}

std::size_t RemoteManager::LoopIndexOf(int level) const {
    const std::int64_t mainCount = std::ssize(values.levelFunnelData);
    // With 10 main and 4 loop entries, level 16 gives 5 % 4 = 1, and level 3, within the main
    // order, gives 2 % 4 = 2.
    const std::int64_t sinceLoopStart = level > mainCount ? level - 1 - mainCount : level - 1;
    return static_cast<std::size_t>(sinceLoopStart % std::ssize(values.loopLevelFunnelData));
}

std::optional<std::int64_t> RemoteManager::FinishedLoops() const {
    const std::int64_t mainCount = std::ssize(values.levelFunnelData);
    const std::int64_t level = PrefManager::GetLevel();
    if (level <= mainCount) return std::nullopt;
    // With 10 main and 4 loop entries, levels 11 to 14 give 0 and level 15 gives 1.
    return (level - 1 - mainCount) / std::ssize(values.loopLevelFunnelData);
}

void RemoteManager::NumberLoopChapters() {
    const std::optional<std::int64_t> loops = FinishedLoops();
    if (!loops) return;
    // If the main order ends at chapter 5, the loop at 3, and 2 loops are finished, the offset is
    // 5 + 2 * 3 = 11, and loop chapter 1 becomes 12. The entries must be freshly read, since a
    // second run would add the offset again.
    const std::int64_t offset =
        values.levelFunnelData.back().chapterIndex + *loops * values.loopLevelFunnelData.back().chapterIndex;
    for (LevelFunnelData& entry : values.loopLevelFunnelData) {
        // The sum is made in 64 bits and capped, so a very high stored level cannot overflow the
        // int.
        entry.chapterIndex = static_cast<int>(
            std::min<std::int64_t>(entry.chapterIndex + offset, std::numeric_limits<int>::max()));
    }
}
