/*
 * Gives the giant two lives, the first of them held by its shield. While `shield` is set, a spear,
 * fire, a lost health point or a revive breaks it and leaves the giant on its last health; after
 * that the ordinary handling applies.
 */
#include "enemies/ordinary/EnemyGiant.h"

#include "enemies/ordinary/ShatteredShield.h"
#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"

namespace {

constexpr int ShieldedHealth = 2;
constexpr float BurnSeconds = 2;

}  // namespace

void EnemyGiant::Init(const MaterialPtr& enemyColor) {
    OrdinaryEnemy::Init(enemyColor);
    // Must follow the base `Init`, which sets health to 1.
    health = ShieldedHealth;
}

void EnemyGiant::OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) {
    if (!canInteractSpear || HasLeftField()) return;
    if (!shield) return OrdinaryEnemy::OnSpearEnemyInteract(spear, callback);

    StandardEnemyBase::OnSpearEnemyInteract(spear, callback);
    if (callback) callback(*this, false);
    BreakTheShield(true);
}

void EnemyGiant::BreakTheShield(bool isSpear) {
    if (!shield) return;
    std::exchange(shield, nullptr)->ShatterTheShield();
    if (isSpear) {
        ActionManager::OnShieldInteract.Raise();
        GameSound::Play(AudioType::ShieldBounce);
    }
    // Set outright, so callers that also lower health must do so before the break. Whatever they
    // left, the giant stands at 1.
    health = 1;
}

void EnemyGiant::DecrementHealth() {
    OrdinaryEnemy::DecrementHealth();
    BreakTheShield(false);
}

void EnemyGiant::OnRevive() {
    OrdinaryEnemy::OnRevive();
    BreakTheShield(false);
}

void EnemyGiant::OnEnemyHitBase(EventMessageType /*type*/, float /*damage*/) {
    // The shield is removed whole at the base, without scattering pieces.
    if (shield) Destroy(std::exchange(shield, nullptr)->Object());
}

void EnemyGiant::FireSkill() {
    if (shield) {
        OrdinaryEnemy::FireSkill();
        // The fire is spent on the shield: the giant does not burn, and no death is scheduled.
        return BreakTheShield(false);
    }
    CatchFire();
    fireKillRun = Defer(BurnSeconds, [this] {
        OnDie();
        LeaveField();
    });
}
