/*
 * Takes the grub from the egg to the base, or to a burning end. At the base it reports its death
 * first and strikes later: the roll clip's event does the damage and removes it. In fire it leaves
 * the field at once and a burning ragdoll takes its place.
 */
#include "enemies/ordinary/EnemyWormUnit.h"

#include "enemies/core/RagdollEnemy.h"
#include "framework/game/GameManager.h"
#include "framework/managers/PrefabManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"

namespace {

constexpr Vec3 RollIntoBase{0, 0, -3};
constexpr float RollSeconds = 0.7f;
constexpr int ReportedBurnMoney = 10;

}  // namespace

void EnemyWormUnit::BindClipEvents(EnemyAnimatorController& clips) {
    clips.Bind("OnWormUnitHitBase", [this] { IAttack(); });
}

void EnemyWormUnit::EggInit() {
    SetDestinationPointToClosest();
    SetAnimation(AnimationType::WormUnitWalk, 1);
    // A brood does not crawl in step.
    animatorController->Animator().Play("WormUnitWalk", Random::Range(0.f, 1.f));
}

void EnemyWormUnit::OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) {
    if (canInteractSpear) OrdinaryEnemy::OnSpearEnemyInteract(spear, callback);
}

void EnemyWormUnit::OnBaseInteract() {
    StandardEnemyBase::OnBaseInteract();
    // Only a successful entry goes on, so repeated contact does not report the death or start the
    // roll again.
    if (!TryEnterBase()) return;
    OnDie();
    DisableCollider();
    SetAnimation(AnimationType::WormUnitRoll, 1);
    Tween::Move(GetTransform(), RollIntoBase, RollSeconds).Relative().Eased(Ease::InSine);
}

void EnemyWormUnit::IAttack() {
    // It leaves the field either way, but does damage only if it got into the base.
    if (baseEntered) DamageBase(baseDamageValue);
    LeaveField();
}

void EnemyWormUnit::FireSkill() {
    if (!IsInPlay() || HasLeftField()) return;
    DisableCollider();
    FinishSkill(SkillType::Fire);
    health = 0;
    LeaveField();

    RagdollEnemy& ragdoll = GameManager::Instance().PrefabManager().GetRagdoll(*this);
    ragdoll.SetAlight();
    ragdoll.ExplodableRagdoll(this, ReportedBurnMoney, GetTransform(), {}, 0);
}
