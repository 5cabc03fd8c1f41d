#include "enemies/bosses/ThrowingBoss.h"

void ThrowingBoss::OnFirstFrame() {
    BossEnemyBase::OnFirstFrame();
    StartAttackingLoop();
}

void ThrowingBoss::StartAttackingLoop(float skillCooldown) {
    StartAttackCycle(AwaitThrow(skillCooldown));
}

Sequence ThrowingBoss::AwaitThrow(float skillCooldown) {
    do {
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
    return std::exchange(held, {});
}

void ThrowingBoss::EndThrow(AnimationType walk) {
    WalkOn(walk);
    StartAttackingLoop();
}

void ThrowingBoss::ReturnToField(AnimationType walk, float skillCooldown) {
    SetDestinationPointToClosest();
    StartAttackingLoop(skillCooldown);
    SetAnimation(walk, 1);
}

void ThrowingBoss::AbandonSkill() {
    BossEnemyBase::AbandonSkill();
    Destroy(Release());
}
