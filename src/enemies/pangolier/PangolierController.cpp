/*
 * Runs the pangolier's round: walk, jump, curl up, spin on the spot, then dash at the base. Clip
 * events lead it from the jump to the dash. The dash ends when it touches the base or survives a
 * spear, and both send it through the same bounce, whose landing uncurls it and starts the next
 * wait. `skillPerforming` tells the clip events whether an attack is still on.
 */
#include "enemies/pangolier/PangolierController.h"

#include "platform/core/Random.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float DashDistance = 35;
constexpr float DashSeconds = 5;
constexpr float SmokePerUnitRolled = 30;

constexpr float BounceDistance = 10;
constexpr float FarthestBounceZ = 16;
constexpr float BounceHeight = 2.5f;
constexpr float BounceSeconds = 0.4f;

}  // namespace

void PangolierController::OnFirstFrame() {
    BossEnemyBase::OnFirstFrame();
    StartAttackCycle(WaitAndRoll());
}

void PangolierController::BindClipEvents(EnemyAnimatorController& clips) {
    clips.Bind("PangoSetMeshRolled", [this] { SetMeshRollerOnJumpEnd(); });
    BindBlow(clips, "PangolinJumpEnd", [this] { OnJumpEnd(); });
    clips.Bind("PangoRollLoopCompleted", [this] { OnRollAnimLoopComplete(); });
}

Sequence PangolierController::WaitAndRoll() {
    co_await Seconds(skillCooldown);
    HaltAndFaceBase(AnimationType::PangolierJump);
}

void PangolierController::SetMeshRollerOnJumpEnd() {
    // An event that arrives after a bounce has ended the attack must not curl it up again.
    if (skillPerforming) ChangeActiveMesh(PangolierState::Rolled);
}

void PangolierController::OnJumpEnd() {
    if (skillPerforming) SetAnimation(AnimationType::PangolierRoll, 1);
}

void PangolierController::OnRollAnimLoopComplete() {
    // The count goes up only while it spins on the spot during an attack. With a limit of 3, two
    // loops return here and the third starts the dash.
    if (isRolling || !skillPerforming || ++rollAnimCounter < rollAnimLoopLimit) return;
    rollAnimCounter = 0;
    isRolling = true;
    Tween::MoveZ(GetTransform(), -DashDistance, DashSeconds)
        .Relative()
        .Eased(Ease::InSine)
        .Id(SkillTweenId());
}

void PangolierController::ChangeActiveMesh(PangolierState activeState) {
    for (int i = 0; i < std::ssize(pangoMeshes); ++i)
        pangoMeshes[i]->SetActive(PangolierState{i} == activeState);
    smokeParticle->emission.rateOverDistance = activeState == PangolierState::Rolled ? SmokePerUnitRolled : 0;
}

void PangolierController::OnBaseInteract() {
    if (HasLeftField()) return;
    BossEnemyBase::OnBaseInteract();
    DamageBase(baseDamageValue);
    BounceBack();
}

void PangolierController::SurviveSpear(SpearTipController& spear) {
    BossEnemyBase::SurviveSpear(spear);
    // A spear that hits it while it walks leaves the wait running.
    if (skillPerforming) BounceBack();
}

void PangolierController::ContactBlow(SkillType skillType, const Transform* /*origin*/) {
    SkillInteract(skillType);
}

void PangolierController::BounceBack() {
    // The dash has to stop first, or it would go on pulling the body toward the base during the
    // jump.
    Tween::Kill(SkillTweenId());
    StopAttackCycle();
    SetAnimation(AnimationType::PangolierWalk, 1);
    rollAnimCounter = 0;
    isRolling = false;
    skillPerforming = false;
    // It stays curled in the air, so the smoke is cut here and not with the change of mesh.
    smokeParticle->emission.rateOverDistance = 0;
    // Shortened near the far limit: from z 2 it jumps the full 10, from z 12 only 4.
    JumpBackBy(std::min(BounceDistance, FarthestBounceZ - Position().z), [this] { Uncurl(); },
               {BounceHeight, BounceSeconds});
}

void PangolierController::Uncurl() {
    SetDestinationPointToClosest();
    ChangeActiveMesh(PangolierState::Normal);
    setLookAt = true;
    // A frozen one lands without getting its speed back.
    if (!IsUnder(SkillType::Freeze)) SetSpeed(DefaultSpeed);
    skillCooldown = Random::Range(skillCooldownRange);
    StartAttackCycle(WaitAndRoll());
}
