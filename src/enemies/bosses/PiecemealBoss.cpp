/*
 * Handles what the piece-losing bosses share: colour and money, arrival at the base, and death.
 * Hits go to `LoseToSpear` and `SkillEffect`, where the derived boss decides what it loses. The
 * base attack runs as one sequence, whose handle lets `Dead` and `GameEnd` stop it.
 */
#include "enemies/bosses/PiecemealBoss.h"

#include "enemies/core/Payout.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/types/AudioType.h"

namespace {

constexpr float FlameSeconds = 3;

}  // namespace

void PiecemealBoss::Init(const MaterialPtr& enemyColor) {
    StandardEnemyBase::Init(enemyColor);
    if (enemyColor) TakeColor(enemyColor);
    killEnemyMoney = Payout::BossPieceMoney();
    totalEnemyMoney = Payout::MultipliedBossMoney();
    SetDefaultRendererData();
}

void PiecemealBoss::OnFirstFrame() {
    StandardEnemyBase::OnFirstFrame();
    GameManager::Instance().GameWin.Attach(this, &PiecemealBoss::GameEnd);
    GameManager::Instance().GameFail.Attach(this, &PiecemealBoss::GameEnd);
}

void PiecemealBoss::OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) {
    // Tested here as well as relied on below, since `LoseToSpear` follows whatever the base class
    // makes of the hit.
    if (!canInteractSpear || HasLeftField()) return;
    StandardEnemyBase::OnSpearEnemyInteract(spear, callback);
    LoseToSpear(spear);
}

void PiecemealBoss::OnBaseInteract() {
    StandardEnemyBase::OnBaseInteract();
    // Contact alone does not start the attack; `TryEnterBase` has to succeed first.
    if (TryEnterBase()) baseAttack = StartSequence(AttackBase());
}

void PiecemealBoss::Dead() {
    // Several hits may each try to end the boss. Once `LeaveField` has run, this test keeps the
    // death from being reported again.
    if (HasLeftField()) return;
    baseAttack.Stop();
    LeaveField();
    Voice(AudioType::BossDeath);
    OnDie();
}

void PiecemealBoss::GameEnd() {
    speed = defaultSpeed;
    baseAttack.Stop();
}

void PiecemealBoss::ShowFlames(Vec3 position) {
    GameManager::Instance().ParticleManager().GetParticle(ParticleType::GA_EnemyFire, position,
                                                          {.destroyTime = FlameSeconds});
}
