/*
 * Lobs barrels in a timed loop and breaks off to strike the base. The loop starts on the first
 * frame and again after each leap back, when he also picks a new path node and regains his default
 * speed. The strike itself waits for the attack clip's event, which calls JumpBack.
 */
#include "enemies/goblin/GoblinBoss.h"

#include "enemies/goblin/Barrel.h"
#include "platform/core/Random.h"

namespace {

constexpr Vec2 JumpDistance{7, 10};  ///< Least and most.

}  // namespace

void GoblinBoss::BindClipEvents(EnemyAnimatorController& clips) {
    BindBlow(clips, "GoblinBaseAttack", [this] { JumpBack(); });
}

void GoblinBoss::OnFirstFrame() {
    BossEnemyBase::OnFirstFrame();
    StartAttackCycle(ThrowBarrels());
}

Sequence GoblinBoss::ThrowBarrels() {
    while (true) {
        co_await Seconds(attackRate);
        // Tested after the wait, because he may have died during it.
        if (health <= 0 || HasLeftField()) co_return;
        Barrel::FromPool(barrels, barrelPrefab).ActivateSkill(modelBounceAmount, modelDoTime);
    }
}

void GoblinBoss::SurviveSpear(SpearTipController& spear) {
    BossEnemyBase::SurviveSpear(spear);
    ShowHitDebris();
}

void GoblinBoss::EffectInteractedSkill(SkillType skillType, const Transform* origin) {
    BossEnemyBase::EffectInteractedSkill(skillType, origin);
    // Only the base class's handling shows whether the blow removed him, so this has to follow it.
    if (!HasLeftField()) return;
    for (const auto& barrel : barrels) {
        if (barrel && !barrel->IsAvailable()) barrel->KingIsDeath();
    }
}

void GoblinBoss::OnBaseInteract() {
    BossEnemyBase::OnBaseInteract();
    BeginBaseAttack(AnimationType::GoblinBaseAttack);
}

void GoblinBoss::JumpBack() {
    DamageBase(baseDamageValue);
    JumpBackBy(Random::Range(JumpDistance), [this] {
        SetDestinationPointToClosest();
        StartAttackCycle(ThrowBarrels());
        SetAnimation(AnimationType::GoblinRun, 1);
        SetSpeed(DefaultSpeed);
    });
}
