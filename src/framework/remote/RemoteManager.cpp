#include "framework/remote/RemoteManager.h"

#include <limits>

#include "foundation/levels/RemoteParsers.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/scene/CreateOnFirstUse.h"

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
    if (PrefManager::GetLevel() < values.interstitialStartingLevel) {
        values.interToggle = false;
    } else if (PrefManager::GetInterActivated()) {
        values.interToggle = true;
    }
}

void RemoteManager::NumberLoopChapters() {
    const std::int64_t loops = (PrefManager::GetLevel() - 1) / std::ssize(values.loopLevelFunnelData);
    const std::int64_t offset = values.levelFunnelData.back().chapterIndex * loops;
    for (LevelFunnelData& entry : values.loopLevelFunnelData) {
        entry.chapterIndex = static_cast<int>(
            std::min<std::int64_t>(entry.chapterIndex + offset, std::numeric_limits<int>::max()));
    }
}
