/*
 * Sets out a row of spears and launches each after its own random wait, so that they do not all
 * take off together. Completion is reported once the spears are created, without waiting for them
 * to land.
 */
#include "skills/arrowrain/ArrowRainSkillController.h"

#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/AudioType.h"
#include "platform/core/Random.h"
#include "skills/arrowrain/FeverSpear.h"

namespace {

constexpr float ShortestDelay = 0.02f;
constexpr float LongestDelay = 0.5f;

}  // namespace

void ArrowRainSkillController::Initilialize() {
    SkillBaseController::Initilialize();
    Object().SetActive(true);
}

void ArrowRainSkillController::ActivateSkill(Callback callback) {
    SkillCompletedCallback = std::move(callback);
    spearCount = skillData->count;
    CreateSpears();
    OnComplete();
    GameSound::Play(AudioType::ArrowRain);
}

void ArrowRainSkillController::CreateSpears() const {
    const PrefabManager& factory = GameManager::Instance().PrefabManager();
    const Vec3 first = localLimits[0]->LocalPosition();
    // The row has one gap fewer than spears: 10 spears over 9 units stand 1 apart. The `max` keeps
    // a single spear from dividing by zero.
    const float gap = Distance(first, localLimits[1]->LocalPosition()) / std::max(spearCount - 1, 1);
    for (int i = 0; i < spearCount; ++i) {
        FeverSpear& spear = factory.GetFeverSpear(GetTransform(), first + Axis::Right * (gap * i));
        spear.Move(Random::Range(ShortestDelay, LongestDelay), RangeLimits);
    }
}
