/*
 * Runs the loop of wait, throw and walk on. `AwaitThrow` ends once it has called `BeginThrow`, so
 * the derived boss must reach `EndThrow` or `ReturnToField` for another throw to come.
 */
#include "enemies/bosses/ThrowingBoss.h"

void ThrowingBoss::OnFirstFrame() {
    BossEnemyBase::OnFirstFrame();
    skillCooldown = defaultSkillCooldown;
    StartAttackingLoop();
}

void ThrowingBoss::StartAttackingLoop() {
    StartAttackCycle(AwaitThrow());
}

Sequence ThrowingBoss::AwaitThrow() {
    do {
        // When `MayThrow` refuses, a whole cooldown passes before it is asked again.
        co_await Seconds(skillCooldown);
    } while (!MayThrow());
    skillPerforming = true;
    BeginThrow();
}

void ThrowingBoss::Hold(const Template& missile, const Ref<Transform>& hand, std::function<void()> onGrown) {
    held = GrowInHand(missile, hand, std::move(onGrown));
}

Ref<SceneObject> ThrowingBoss::Release() {
    if (held) held->GetTransform().SetParent(nullptr);
    // Empties `held` as it hands the prop over, so a later `AbandonSkill` cannot destroy a missile
    // already in flight.
    return std::exchange(held, {});
}

void ThrowingBoss::EndThrow(AnimationType walk) {
    WalkOn(walk);
    StartAttackingLoop();
}

void ThrowingBoss::ReturnToField(AnimationType walk, float cooldown) {
    SetDestinationPointToClosest();
    // Set before the loop starts and put back after it, so the wait that begins here takes
    // `cooldown` and later ones the default.
    skillCooldown = cooldown;
    StartAttackingLoop();
    SetAnimation(walk, 1);
    skillCooldown = defaultSkillCooldown;
}

void ThrowingBoss::AbandonSkill() {
    BossEnemyBase::AbandonSkill();
    Destroy(Release());
}
