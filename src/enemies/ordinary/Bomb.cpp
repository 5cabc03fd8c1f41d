/*
 * Drops the bomb and sets it off, in one of two ways. A live bomb counts down in the update and
 * then hits the enemies in range; a dud bursts when its fall ends, for show alone. Both fall the
 * same distance and show the same explosion. The countdown and range come from the remote settings
 * on the first frame.
 */
#include "enemies/ordinary/Bomb.h"

#include "enemies/core/EnemyBaseController.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Physics.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float FallHeight = 0.6f;
constexpr float FallSeconds = 0.3f;
constexpr float DudLingerSeconds = 0.2f;
constexpr float ExplosionSeconds = 3;

}  // namespace

void Bomb::OnFirstFrame() {
    const RemoteManager& remote = RemoteManager::Instance();
    countdown = remote.BombExplodeTime();
    range = remote.BombEffectRadius();
}

void Bomb::OnUpdate() {
    if (!startCounting) return;
    countdown -= Time::DeltaTime();
    if (countdown <= 0) ActivateTheBomb();
}

void Bomb::BombDrop(bool destroyOnComplete) {
    // Parted from its carrier, so that it no longer moves or vanishes with it.
    GetTransform().SetParent(nullptr);
    // The count starts at the drop and not at the landing: a countdown of 2 seconds leaves 1.7
    // once the fall of 0.3 is over.
    startCounting = !destroyOnComplete;
    GameSound::Play(AudioType::Bomb);
    Tween fall = Tween::MoveY(GetTransform(), -FallHeight, FallSeconds).Relative().Eased(Ease::InCubic);
    if (!destroyOnComplete) return;

    fall.OnComplete([this] {
        ShowExplosion();
        // A dud is gone half a second after the drop: 0.3 to fall and 0.2 to linger under the
        // explosion.
        Destroy(Object(), DudLingerSeconds);
    });
}

void Bomb::ActivateTheBomb() {
    // Stops the count, so that a later update cannot set it off again.
    startCounting = false;
    CheckNearbyEnemies();
    ShowExplosion();
    Destroy(Object());
}

void Bomb::CheckNearbyEnemies() {
    const auto hit = [this](EnemyBaseController& enemy) {
        enemy.Bomb(GetTransform());
        enemy.FinishSkill(SkillType::Bomb);
    };
    for (const auto& collider : Physics::OverlapSphere(GetTransform().Position(), range)) {
        // The list is taken before the first hit. A collider that an earlier hit destroyed or
        // switched off is passed over.
        if (!collider || !collider->IsEnabled()) continue;
        if (const auto target = collider->GetComponent<ISkillInteract>())
            target->OnSkillInteract(SkillType::Bomb, nullptr, hit);
    }
}

void Bomb::ShowExplosion() const {
    Haptics::Play(HapticImpact::Medium);
    GameManager::Instance().ParticleManager().GetParticle(ParticleType::Explosion1, GetTransform().Position(),
                                                          {.destroyTime = ExplosionSeconds});
}
