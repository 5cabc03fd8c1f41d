/*
 * Each cast heals the base at once and reports completion in the same call, so nothing is left
 * running between casts.
 */
#include "skills/support/HealthRegen.h"

#include "flow/base/BaseController.h"
#include "framework/audio/GameSound.h"
#include "framework/types/AudioType.h"
#include "platform/render/effects/ParticleSystem.h"

void HealthRegen::ActivateSkill(Callback callback) {
    SkillCompletedCallback = std::move(callback);
    baseController->HealBase(skillData->value);
    effect->Play();
    OnComplete();
    GameSound::Play(AudioType::HealthRegen);
}
