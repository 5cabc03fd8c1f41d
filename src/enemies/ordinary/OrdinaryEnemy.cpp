/*
 * Holds the shared life of the ordinary enemies: setup, death on the spear, the strike at the
 * base, and burning. Burning comes in two parts, one that stops the enemy and lights it, and one
 * that schedules the report and the fade, so that a subclass can replace the second. `amIOnFire`
 * remains set to keep a thaw from moving it.
 */
#include "enemies/ordinary/OrdinaryEnemy.h"

#include "framework/game/GameManager.h"
#include "framework/remote/RemoteManager.h"
#include "platform/render/SkinnedMeshRenderer.h"

void OrdinaryEnemy::Init(const MaterialPtr& enemyColor) {
    StandardEnemyBase::Init(enemyColor);
    TakeColor(enemyColor);
    totalEnemyMoney *= RemoteManager::Instance().EnemyMoneyMultiplier();
    killEnemyMoney = totalEnemyMoney;
    // After the colour is settled, so that the renderer data is set with the final material in
    // place.
    SetDefaultRendererData();
    health = 1;
}

void OrdinaryEnemy::TakeColor(const MaterialPtr& enemyColor) {
    if (!enemyColor) return KeepTemplateColor();
    skinMaterial = enemyColor;
    enemyRenderer->SetMaterial(enemyColor);
}

void OrdinaryEnemy::KeepTemplateColor() {
    skinMaterial = enemyRenderer->SharedMaterial();
}

void OrdinaryEnemy::OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) {
    if (HasLeftField()) return;
    StandardEnemyBase::OnSpearEnemyInteract(spear, callback);
    DieOnSpear(callback);
}

void OrdinaryEnemy::OnBaseInteract() {
    StandardEnemyBase::OnBaseInteract();
    if (!TryEnterBase()) return;
    DisableCollider();
    SetAnimation(AnimationType::NormalAttack, 1);
}

void OrdinaryEnemy::CatchFire(ParticleOptions flames) {
    StandardEnemyBase::FireSkill();
    DisableCollider();
    amIOnFire = true;
    setLookAt = false;
    speed = 0;
    SetAnimation(AnimationType::FireDead, 1);
    // The flames follow the body. A caller may choose their scale and duration, but its parent is
    // replaced.
    flames.parent = GetTransform();
    GameManager::Instance().ParticleManager().GetParticle(ParticleType::GA_EnemyFire, Position(), flames);
    FinishSkill(SkillType::Fire);
}

void OrdinaryEnemy::BurnAway(float reportSeconds, const Debris::Fade& fade) {
    fireKillRun = Defer(reportSeconds, [this] { OnDie(); });
    // Both clocks start together. The delay and the fade should add up to more than
    // `reportSeconds` if the body is to last until its report.
    Debris::FadeAndDestroy(Object(), fade);
}

void OrdinaryEnemy::Thaw() {
    if (lightKillRun.IsPending()) return;
    StandardEnemyBase::Thaw();
    // The base thaw may give back its speed, so this has to come after it.
    if (amIOnFire) speed = 0;
}
