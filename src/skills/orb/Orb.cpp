/*
 * Hands each contact to the shared enemy hit without a skill record, and sounds from its callback.
 */
#include "skills/orb/Orb.h"

#include "framework/audio/GameSound.h"
#include "framework/types/AudioType.h"
#include "skills/slots/SkillContact.h"

void Orb::OnTriggerEnter(Collider& other) {
    SkillContact::HitEnemy(other, SkillType::Orb, nullptr,
                           [](EnemyBaseController&) { GameSound::Play(AudioType::LightOrb); });
}
