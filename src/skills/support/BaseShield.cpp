/*
 * Switches the shield on once, during its own set-up, by handing its record to the base. From then
 * on an enemy's hit on the base only plays the effect and the sound here.
 */
#include "skills/support/BaseShield.h"

#include "flow/base/BaseController.h"
#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/render/effects/ParticleSystem.h"

void BaseShield::Initilialize() {
    WallSkill::Initilialize();
    ActivateSkill({});  // Its slot never does.
    ActionManager::OnEnemyHitBase.Attach(this, [this](EventMessageType, float) {
        effect->Play();
        GameSound::Play(AudioType::BaseShield);
    });
}

void BaseShield::ActivateSkill(Callback /*callback*/) {
    baseController->ShieldSkill(skillData);
}
