/*
 * Throws a spiked log from a pool that grows on demand: the first available log is used again, and
 * a new one is made only when none is available. Completion is reported right after the throw,
 * without waiting for the roll.
 */
#include "skills/spikelog/SpikeLogController.h"

#include "framework/audio/GameSound.h"
#include "framework/types/AudioType.h"
#include "skills/spikelog/SpikeLog.h"

void SpikeLogController::ActivateSkill(Callback onCompleteCallback) {
    SkillCompletedCallback = std::move(onCompleteCallback);
    Object().SetActive(true);
    FreeLog().ActivateSkill(skillData->value, modelBounceAmount, modelDoTime, skillData->count);
    OnComplete();
    GameSound::Play(AudioType::SpikeLog);
}

SpikeLog& SpikeLogController::FreeLog() {
    for (const Ref<SpikeLog>& log : logs) {
        if (log->IsAvailable()) return *log;
    }
    return *logs.emplace_back(
        Instantiate(spikeLogPrefab, {.parent = GetTransform()}).GetComponent<SpikeLog>());
}
