/*
 * Runs a cycle that is timed by a cooldown and then driven by animation events. Drill waits and
 * halts him, DoSpartanSkill raises the shields and starts the soldiers, EndSkill counts the loops
 * of the pose and starts the next cooldown, and MoveOn lowers the shields and sends him walking.
 * The flag isVulnurable, cleared while the shields are up, decides whether a blow goes to the base
 * class or to the shields. The array of colliders follows the shields that still stand, and a kick
 * at the base cuts the cooldown short and ends in a jump back.
 */
#include "enemies/spartan/SpartanBossController.h"

#include "enemies/core/Debris.h"
#include "flow/launcher/SpearTipController.h"
#include "flow/map/LevelController.h"
#include "flow/spawning/EnemySpawner.h"
#include "foundation/collections/IEnumerableExt.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/AudioType.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int IdleLoopsPerDrill = 2;
constexpr float ShieldSlideSeconds = 0.2f;
constexpr float ShieldSearchRadius = 100;
/// After this many cracks in a drill (`hitCount`), hits on the shields crack no more.
constexpr int CracksPerDrill = 2;

constexpr int ShortestJump = 7;
constexpr int LongestJump = 9;
constexpr Vec2 CooldownAfterJump{0.5f, 1};  ///< Least and most seconds.

constexpr float WingReachFactor = 2;
constexpr float WingDrop = 0.5f;
constexpr float WingJumpPower = 1;
constexpr float WingFlightSeconds = 0.6f;
constexpr Vec2 WingRoll{30, 80};  ///< Least and most degrees.
constexpr float WingYaw = 25;
// Delay and fade come to 0.7 seconds, a little longer than the 0.6 of the flight, so a wing lands
// before it is gone.
constexpr Debris::Fade WingFade{.seconds = 0.4f, .delay = 0.3f};

}  // namespace

// These events move the drill from one phase to the next. A clip that lacks its event leaves him
// standing in that phase.
void SpartanBossController::BindClipEvents(EnemyAnimatorController& clips) {
    BindBlow(clips, "OnSpartanArmedUp", [this] { DoSpartanSkill(); });
    clips.Bind("SpartanEndSkill", [this] { EndSkill(); });
    clips.Bind("SetSpartanSpeedDefault", [this] { MoveOn(); });
    BindStrike(clips, "OnSpartanHitBase", [this] { JumpBack(); });
}

void SpartanBossController::OnFirstFrame() {
    BossEnemyBase::OnFirstFrame();
    map = ActionManager::LevelController();
    // The rest of the wave, and his own soldiers, need a gate to come from.
    if (auto& gates = map->SpawnGates(); gates.size() > 1) gates.erase(gates.begin());
    skillCooldown = skillDefaultCooldown;
    StartDrill();
}

// The drill.

void SpartanBossController::StartDrill() {
    StartAttackCycle(Drill());
}

Sequence SpartanBossController::Drill() {
    co_await Seconds(skillCooldown);
    HaltAndFaceBase(AnimationType::SpartanBossSummon);
}

void SpartanBossController::SetValues(bool doingSkill) {
    skillPerforming = doingSkill;
    isVulnurable = !doingSkill;
}

void SpartanBossController::DoSpartanSkill() {
    setLookAt = false;
    speed = 0;
    RaiseShields();
    // A long run of soldiers may outlast the drill that began it. Stopping it keeps two runs from
    // spawning side by side.
    soldierRun.Stop();
    soldierRun = StartSequence(SummonSoldiers());
    SetAnimation(AnimationType::SpartanShieldIdle, 1);
}

Sequence SpartanBossController::SummonSoldiers() {
    // A wave that has ended has no gates.
    for (int soldier = 0; soldier < spawnSoldierCount && !map->SpawnGates().empty(); ++soldier) {
        const auto gate = Varnook::IEnumerableExt::RandomAt(map->SpawnGates());
        EnemySpawner::CreateEnemy(spawnEnemyType, gate->GetTransform().Position());
        // The gates can run out during this wait, which is why the loop tests them again before it
        // picks one.
        co_await Seconds(soldierSpawnInterval);
    }
}

void SpartanBossController::EndSkill() {
    // The first call brings the count to 1 and returns. The second reaches 2, resets it for the
    // next drill and puts the shields away.
    if (++idleLoopCount < IdleLoopsPerDrill) return;
    idleLoopCount = 0;
    SetAnimation(AnimationType::SpartanBossShieldOnBack, 1);
    StartDrill();
}

void SpartanBossController::MoveOn() {
    // A new drill may again lose its full number of side shields.
    hitCount = 0;
    LowerShields();
    WalkOn(AnimationType::SpartanBossWalk);
}

void SpartanBossController::GameEnd() {
    StopAttackCycle();
    soldierRun.Stop();
    baseEntered = false;
    // Behind raised shields he keeps his pose. Only when they are down is the skill abandoned and
    // the walk resumed.
    if (!isVulnurable) return;
    AbandonSkill();
    SetSpeed(DefaultSpeed);
    SetAnimation(AnimationType::SpartanBossWalk, 1);
}

// The shields.

void SpartanBossController::RaiseShields() {
    SetValues(true);
    SetContactCollider(AllShields);
    // A closing slide that is still running would end by hiding the side shields that are being
    // raised here.
    Tween::Kill(ShieldSlideId());
    for (SpartanShield& shield : shields) {
        // This also brings back side shields that were cracked in the last drill.
        shield.shieldGO->SetActive(true);
        shield.isActive = true;
        Tween::LocalMoveX(shield.shieldGO->GetTransform(), shield.positions.y, ShieldSlideSeconds)
            .Eased(Ease::Linear)
            .Id(ShieldSlideId());
    }
}

void SpartanBossController::LowerShields() {
    SetValues(false);
    SetContactCollider(Walking);
    Tween::Kill(ShieldSlideId());
    for (SpartanShield& shield : shields) {
        shield.isActive = false;
        Tween::LocalMoveX(shield.shieldGO->GetTransform(), shield.positions.x, ShieldSlideSeconds)
            .Id(ShieldSlideId())
            .OnComplete([shield] { shield.shieldGO->SetActive(!shield.crackable); });
    }
}

void SpartanBossController::SetContactCollider(HitShape shape) {
    // The old shape is switched off before myCollider is pointed at the new one, so that only one
    // of them is enabled at a time.
    DisableCollider();
    myCollider = contactColliders[shape];
    myCollider->SetEnabled(true);
}

// The names tell which side still stands: with the first raised and the second cracked, the result
// is FirstSideLeft.
SpartanBossController::HitShape SpartanBossController::ShapeOfRaisedShields() const {
    if (shields[FirstSide].isActive) return shields[SecondSide].isActive ? AllShields : FirstSideLeft;
    return shields[SecondSide].isActive ? SecondSideLeft : NoSideLeft;
}

// Finds the nearest raised shield within the search radius. If none qualifies it answers Middle,
// and on a tie the later place wins.
int SpartanBossController::FindHitShield(Vec3 hitPosition) const {
    int nearest = Middle;
    float bestDistance = ShieldSearchRadius;
    for (int place = 0; place < ShieldCount; ++place) {
        const float distance = Distance(shields[place].shieldGO->GetTransform().Position(), hitPosition);
        if (!shields[place].isActive || distance > bestDistance) continue;
        nearest = place;
        bestDistance = distance;
    }
    return nearest;
}

void SpartanBossController::CrackShield(Vec3 hitPosition) {
    const int place = FindHitShield(hitPosition);
    SpartanShield& shield = shields[place];
    // A hit nearest to a shield that does not crack ends here and is not counted, so it uses up
    // none of the cracks allowed in the drill.
    if (!shield.crackable || !shield.isActive) return;
    shield.shieldGO->SetActive(false);
    shield.isActive = false;
    // Has to follow the change of isActive, from which the new shape is worked out.
    SetContactCollider(ShapeOfRaisedShields());
    GetCrackedShield(place);
    ++hitCount;
}

void SpartanBossController::GetCrackedShield(int place) const {
    const Transform& shield = shields[place].shieldGO->GetTransform();
    Transform& holder = *shield.Parent();
    // Turns the place into an index from zero: 0 for FirstSide and 1 for SecondSide.
    SceneObject& wing = GameManager::Instance().PrefabManager().GetShieldWing(place - FirstSide,
                                                                              shield.LocalPosition(), holder);
    wing.GetTransform().SetParent(nullptr);

    // The wing lands at twice the open X of its shield and half a unit down, in the holder's
    // space. An open X of -0.8 gives -1.6, so each wing flies out to its own side.
    const Vec3 landing = holder.TransformPoint({shields[place].positions.y * WingReachFactor, -WingDrop, 0});
    // The sign mirrors the roll: 30 to 80 degrees for the first side, -30 to -80 for the second.
    const float roll = Random::Range(WingRoll) * (place == FirstSide ? 1 : -1);
    Tween::Jump(wing.GetTransform(), landing, WingJumpPower, 1, WingFlightSeconds);
    Tween::LocalRotate(wing.GetTransform(), {0, Random::Range(-WingYaw, WingYaw), roll}, WingFlightSeconds);
    Debris::FadeAndDestroy(wing, WingFade);
}

// Taking hits.

AudioType SpartanBossController::BounceSound() const {
    return isVulnurable ? AudioType::BossBounce : AudioType::ShieldBounce;
}

void SpartanBossController::SurviveSpear(SpearTipController& spear) {
    if (isVulnurable) return BossEnemyBase::SurviveSpear(spear);
    Flash();
    // Past the limit the spear still makes him flash, but breaks nothing more.
    if (hitCount < CracksPerDrill) CrackShield(spear.GetTransform().Position());
}

void SpartanBossController::ContactBlow(SkillType skillType, const Transform* /*origin*/) {
    if (isVulnurable) return SkillInteract(skillType);
    SkillInteractWithShield();
    // The shields use up the skill at once, whether or not one of them cracked.
    FinishSkill(skillType);
}

void SpartanBossController::SkillInteractWithShield() {
    if (hitCount >= CracksPerDrill) return;
    const auto side = std::ranges::find_if(
        shields, [](const SpartanShield& shield) { return shield.isActive && shield.crackable; });
    // A skill has no point of impact, so the shield's own position is passed, which makes it the
    // nearest to itself in FindHitShield.
    if (side != shields.end()) CrackShield(side->shieldGO->GetTransform().Position());
}

void SpartanBossController::Die(bool burnParticle) {
    if (HasLeftField()) return;
    // Stops the cooldown and the soldiers first, so that no more of them arrive after his death.
    GameEnd();
    BossEnemyBase::Die(burnParticle);
}

// At the base.

void SpartanBossController::OnBaseInteract() {
    BossEnemyBase::OnBaseInteract();
    if (!TryEnterBase()) return;
    // Only the drill's wait and turn stop: shields that are up stay up through the kick.
    StopAttackCycle();
    Tween::Kill(SkillTweenId());
    SetAnimation(AnimationType::SpartanBossKick, 1);
}

void SpartanBossController::JumpBack() {
    SetAnimation(AnimationType::SpartanKickIdle, 1);
    JumpBackBy(WholeUnits(ShortestJump, LongestJump), [this] {
        // This short wait serves one drill only. StartDrill has to read it at once, since the
        // default is put back just below: a draw of 0.7 delays the coming drill by 0.7 seconds,
        // and later ones wait the default again.
        skillCooldown = Random::Range(CooldownAfterJump);
        StartDrill();
        SetAnimation(AnimationType::SpartanBossWalk, 1);
        skillCooldown = skillDefaultCooldown;
    });
}
