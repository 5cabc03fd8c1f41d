/*
 * Sends nearly every skill through one path: SurviveHit takes a point of health, and the lethal
 * hit throws a ragdoll. Lightning shares the health step but delays the death. Interactions with
 * the spear, the base and fire do only the common part here.
 */
#include "enemies/core/StandardEnemyBase.h"

#include "platform/services/Haptics.h"

namespace {

constexpr float BombForce = 5000;
constexpr float ReviveForce = 150;

}  // namespace

void StandardEnemyBase::OnSpearEnemyInteract(SpearTipController& /*spear*/,
                                             const SpearHitCallback& /*callback*/) {
    BlockSpear();
    Haptics::Play(HapticImpact::Soft);
}

void StandardEnemyBase::OnBaseInteract() {
    Haptics::Play(HapticImpact::Soft);
    ListenAtBase();
}

void StandardEnemyBase::FireSkill() {
    Haptics::Play(HapticImpact::Soft);
}

void StandardEnemyBase::DecrementHealth() {
    if (health <= 0) DisableCollider();
}

// Health 2 drops to 1 and returns true with the skill finished; the next hit drops it to 0 and
// returns false, leaving the finish to the caller.
bool StandardEnemyBase::SurviveHit(SkillType skillType) {
    if (--health <= 0) return false;
    DecrementHealth();
    FinishSkill(skillType);
    return true;
}

void StandardEnemyBase::EffectInteractedSkill(SkillType skillType, Vec3 interactDirection,
                                              bool sendSkillInteractFinishMessage, float force) {
    if (SurviveHit(skillType)) return;
    ExplodeRagdoll(interactDirection == Vec3(0) ? Backward() : interactDirection, force);
    if (sendSkillInteractFinishMessage) FinishSkill(skillType);
}

void StandardEnemyBase::Lightning() {
    if (SurviveHit(SkillType::Lightning)) return;
    // The enemy stands for the length of the delay with no health left, so its collider goes off
    // now to keep it from being touched again.
    DisableCollider();
    lightKillRun = Defer(lightningKillDelay, [this] {
        // Something else may have removed it during the delay; a second ragdoll would then report
        // and pay twice.
        if (HasLeftField()) return;
        FinishSkill(SkillType::Lightning);
        ExplodeRagdoll(GetTransform(), 0);
    });
}

void StandardEnemyBase::Minion() {
    EffectInteractedSkill(SkillType::Minion);
}

void StandardEnemyBase::ArrowRain() {
    EffectInteractedSkill(SkillType::ArrowRain);
}

void StandardEnemyBase::Poison() {
    // With false, a lethal poison hit does not finish the skill here, though a survived one still
    // does through SurviveHit.
    EffectInteractedSkill(SkillType::Posion, {}, false);
}

void StandardEnemyBase::SpikeLog() {
    EffectInteractedSkill(SkillType::SpikeLog);
}

void StandardEnemyBase::Orb() {
    EffectInteractedSkill(SkillType::Orb);
}

void StandardEnemyBase::MaceHead() {
    EffectInteractedSkill(SkillType::MaceHead);
}

void StandardEnemyBase::Bomb(const Transform& interactedBomb) {
    EffectInteractedSkill(SkillType::Bomb, Normalized(Position() - interactedBomb.Position()), true,
                          BombForce);
}

void StandardEnemyBase::OnRevive() {
    // Health is not consulted: a revive throws the enemy out however much it has left.
    ExplodeRagdoll(Backward(), ReviveForce);
}
