/*
 * Counts a boss's hits and runs the steps that its skills and base attacks share. A blow that gets
 * through takes one health while there is more than 1, and kills at 1. A skill goes from a halt
 * and a turn, through a wind-up clip, to `WalkOn`, and `skillPerforming` stays true until then or
 * until `AbandonSkill`. At the base, `BeginBaseAttack` winds up, the clip event bound by
 * `BindStrike` lands the blow and starts the retreat, and the end of a jump or slide back clears
 * `baseEntered`.
 */
#include "enemies/bosses/BossEnemyBase.h"

#include "enemies/bosses/EnemyHealthBar.h"
#include "enemies/core/RagdollEnemy.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/AudioType.h"
#include "platform/core/Random.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float TurnSeconds = 0.3f;
constexpr float BehindBaseZ = -1;
constexpr float HitDebrisScale = 1.5f;
constexpr float HitDebrisSeconds = 3;

}  // namespace

void BossEnemyBase::OnCreate() {
    EnemyBaseController::OnCreate();
    killEnemyMoney = RemoteManager::Instance().BossEnemyMoney();
}

void BossEnemyBase::Init(const MaterialPtr& enemyColor) {
    EnemyBaseController::Init(enemyColor);
    SetDefaultRendererData();
}

void BossEnemyBase::OnFirstFrame() {
    EnemyBaseController::OnFirstFrame();
    // The bar takes the health of this moment as full, so `health` must have its starting value by
    // the first frame.
    if (enemyHealthBar) enemyHealthBar->Init(*this);
    GameManager::Instance().GameWin.Attach(this, &BossEnemyBase::GameEnd);
    GameManager::Instance().GameFail.Attach(this, &BossEnemyBase::GameEnd);
}

void BossEnemyBase::OnBaseInteract() {
    Haptics::Play(HapticImpact::Medium);
    ListenAtBase();
}

void BossEnemyBase::OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) {
    if (!canInteractSpear || HasLeftField() || !IsExposed()) return;
    ReactToSpear();
    // `callback` is not passed on for a survivor. At health 3 two spears bounce and leave 1, and
    // the third goes on to `DieOnSpear`.
    if (health > 1) return SurviveSpear(spear);
    OnSkewered();
    DieOnSpear(callback);
}

void BossEnemyBase::ReactToSpear() {
    BlockSpear();
    // Read before the hit is counted, so that it agrees with the caller's own test: at 2 the spear
    // bounces and health then drops to 1, at 1 there is no bounce.
    if (health > 1) {
        ActionManager::OnShieldInteract.Raise();
        GameSound::Play(BounceSound());
    }
    Haptics::Play(HapticImpact::Medium);
}

AudioType BossEnemyBase::BounceSound() const {
    return AudioType::BossBounce;
}

void BossEnemyBase::SurviveSpear(SpearTipController& /*spear*/) {
    --health;
    Flash();
}

void BossEnemyBase::ShowHitDebris() const {
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::GolemDebris, Position(),
        {.scale = Vec3(HitDebrisScale), .destroyTime = HitDebrisSeconds});
}

void BossEnemyBase::EffectInteractedSkill(SkillType skillType, const Transform* origin) {
    // The lethal blow is not counted: health stays at 1 and the boss goes straight to its ragdoll.
    // From 2, one blow is counted and the next throws it.
    if (health != 1) {
        --health;
        FinishSkill(skillType);
    } else if (origin) {
        ExplodeRagdoll(*origin, SkillForce);
    } else {
        ExplodeRagdoll(Backward(), SkillForce);
    }
}

void BossEnemyBase::FireSkill() {
    if (!IsInPlay() || !IsExposed()) return;
    if (health == 1) return Die(true);
    // After a lethal first run of a contact, this finishes the skill on the dead boss: one experience orb.
    --health;
    FinishSkill(SkillType::Fire);
}

void BossEnemyBase::SkillInteract(SkillType skillType) {
    // Counts first, unlike the common blow: from 1 it reaches 0 and `Die` runs.
    if (--health <= 0) Die(false);
    FinishSkill(skillType);
}

void BossEnemyBase::Die(bool burnParticle) {
    const Ref<RagdollEnemy> ragdoll = ExplodeRagdoll(GetTransform(), 0);
    if (ragdoll && burnParticle) ragdoll->SetAlight();
}

void BossEnemyBase::OnRevive() {
    ExplodeRagdoll(Backward(), SkillForce);
}

void BossEnemyBase::StartAttackCycle(Sequence cycle) {
    // One handle is kept, so the old cycle has to stop before it is overwritten; `StopAttackCycle`
    // could not reach it afterwards.
    attackCycle.Stop();
    attackCycle = StartSequence(std::move(cycle));
}

SceneObject& BossEnemyBase::GrowInHand(const Template& prop, const Ref<Transform>& hand,
                                       std::function<void()> onGrown) {
    SceneObject& held = Instantiate(prop, {.parent = hand});
    held.GetTransform().SetLocalPosition({});
    // Under the skill's id, so `AbandonSkill` cuts the growth short. The prop itself is not
    // removed by that, and whoever keeps it must do so.
    Tween::Scale(held.GetTransform(), 1, GrowSeconds)
        .From(0)
        .Id(SkillTweenId())
        .OnComplete(std::move(onGrown));
    return held;
}

void BossEnemyBase::HaltAndFace(Vec3 point, AnimationType windUp) {
    skillPerforming = true;
    speed = 0;
    setLookAt = false;
    Tween::LookAt(GetTransform(), point, TurnSeconds).Id(SkillTweenId()).OnComplete([this, windUp] {
        WindUp(windUp);
    });
}

void BossEnemyBase::HaltAndFaceBase(AnimationType windUp) {
    // Its own x keeps the turn straight: from x 2, z 12 it looks at x 2, z -1, not across toward
    // the middle.
    HaltAndFace({Position().x, Position().y, BehindBaseZ}, windUp);
}

void BossEnemyBase::WalkOn(AnimationType walk) {
    skillPerforming = false;
    setLookAt = true;
    speed = defaultSpeed * Pace();
    SetAnimation(walk, animatorController->ActiveAnimationData().animationSpeed * Pace());
}

void BossEnemyBase::AbandonSkill() {
    // Left running, a turn in progress would still end in a wind-up after the skill was dropped.
    Tween::Kill(SkillTweenId());
    skillPerforming = false;
    setLookAt = true;
    speed = defaultSpeed * Pace();
}

void BossEnemyBase::Thaw() {
    EnemyBaseController::Thaw();
    if (!skillPerforming) return;
    // A boss in mid-skill must stand still, whatever speed the base class leaves it with; `WalkOn`
    // gives it back its pace.
    speed = 0;
    animatorController->SetAnimatorSpeed(1);
}

void BossEnemyBase::BeginBaseAttack(AnimationType attack, float animationSpeed) {
    baseEntered = true;
    StopAttackCycle();
    if (skillPerforming) AbandonSkill();
    WindUp(attack, animationSpeed);
}

void BossEnemyBase::BindStrike(EnemyAnimatorController& clips, std::string eventName,
                               std::function<void()> retreat) {
    BindBlow(clips, std::move(eventName), [this, retreat = std::move(retreat)] {
        StrikeBase();
        retreat();
    });
}

float BossEnemyBase::WholeUnits(int shortest, int longest) {
    // The upper end of an integer range is left out, hence the 1: 10 and 14 give 10, 11, 12, 13 or
    // 14.
    return static_cast<float>(Random::Range(shortest, longest + 1));
}

std::function<void()> BossEnemyBase::LeaveBaseThen(std::function<void()> next) {
    return [this, next = std::move(next)] {
        // The boss can die on its way back; then `baseEntered` is left alone and the next step
        // does not run.
        if (HasLeftField()) return;
        baseEntered = false;
        next();
    };
}

void BossEnemyBase::JumpBackBy(float distance, std::function<void()> onLanded) {
    JumpBackBy(distance, std::move(onLanded), Leap());
}

void BossEnemyBase::JumpBackBy(float distance, std::function<void()> onLanded, Leap leap) {
    // This tween does not carry the skill's id, so `AbandonSkill` does not cut the leap short.
    Tween::Jump(GetTransform(), Position() + Axis::Forward * distance, leap.power, 1, leap.seconds)
        .OnComplete(LeaveBaseThen(std::move(onLanded)));
}

void BossEnemyBase::SlideBackBy(float distance, float seconds, std::function<void()> onStopped) {
    Tween::MoveZ(GetTransform(), distance, seconds)
        .Relative()
        .Eased(Ease::OutSine)
        .OnComplete(LeaveBaseThen(std::move(onStopped)));
}
