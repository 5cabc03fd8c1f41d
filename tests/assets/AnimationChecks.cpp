/*
 * Checks that every enemy kind's figure has the animation states, table rows and clip events that
 * its rules depend on. Two hand-kept tables say what is expected: the states of each kind, and the
 * events of each state. For each kind the template is opened, its expected states are looked up in
 * the figure, and then the rows of its tuning are compared the other way round. Problems are
 * gathered through AssetProblems, so that one bad state does not hide those of the next.
 */
#include <map>

#include <fmt/core.h>

#include "assets/AssetProblems.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/core/EnemyAnimatorController.h"
#include "foundation/enums/EnumExt.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"

using Varnook::EnumExt::ToString;

namespace {

using enum AnimationType;

/// The states that each kind's rules set.
const std::map<EnemyType, std::vector<AnimationType>> StatesOfKind{
    {EnemyType::ChibiEnemy, {NormalAttack, FireDead}},
    {EnemyType::EnemyBomber, {NormalAttack, FireDead}},
    {EnemyType::EnemyDiamond, {NormalAttack, FireDead}},
    {EnemyType::EnemyGiant, {NormalAttack, FireDead}},
    {EnemyType::EnemyFast, {NormalAttack, FireDead, EnemyFastClimb}},
    {EnemyType::SpartanSoldier, {NormalAttack, FireDead}},
    {EnemyType::GoblinUnit, {NormalAttack, FireDead, GoblinRoll, GoblinUnitWalk}},
    {EnemyType::WormUnit, {WormUnitWalk, WormUnitRoll}},
    {EnemyType::PiecedBoss, {BossNormal, BossJump, BossCrawl}},
    {EnemyType::PiecedBossArmor, {BossNormal, BossJump, BossCrawl}},
    {EnemyType::StackBossEnemy, {NormalRun, StackBossSit, StackBossKick, FireDead}},
    {EnemyType::EnemyWizard, {WizardWalk, EnemyWizard, WizardBaseAttack}},
    {EnemyType::GoblinBoss, {GoblinRun, GoblinBaseAttack}},
    {EnemyType::GolemBoss, {GolemWalk, GolemStoneThrow, GolemBaseAttack}},
    {EnemyType::HeimerdingerBoss, {HeimerdingerWalk, HeimerdingerThrow, HeimerdingerAttack}},
    {EnemyType::SpartanBoss,
     {SpartanBossWalk, SpartanBossSummon, SpartanShieldIdle, SpartanBossShieldOnBack, SpartanBossKick,
      SpartanKickIdle}},
    {EnemyType::SlimyBoss, {SlimyWalk, SlimyHit}},
    {EnemyType::WormBoss, {WormBossWalk, WormBossEggAttack, WormBossBaseAttack}},
    {EnemyType::PangolierBoss, {PangolierWalk, PangolierJump, PangolierRoll}},
    {EnemyType::MoleBoss, {MoleIdle, MoleHeadUp, MoleSniff, MoleThrow}}};

/// The events that the rules wait for in a state.
const std::map<AnimationType, std::vector<std::string>> EventsOfState{
    {NormalAttack, {"OnSwordHitBase"}},
    {WormUnitRoll, {"OnWormUnitHitBase"}},
    {StackBossKick, {"OnKickHitBase"}},
    {EnemyWizard, {"WizardSpawnStone", "WizardSpawnSkeleton", "WalkWizard"}},
    {WizardBaseAttack, {"OnWizardHitBase"}},
    {GoblinBaseAttack, {"GoblinBaseAttack"}},
    {GolemStoneThrow, {"GolemSendStone", "GolemEndThrowing"}},
    {GolemBaseAttack, {"OnGolemHitBase"}},
    {HeimerdingerThrow, {"HeimerdingerSendMagicBottle", "HeimerdingerEndThrowing"}},
    {HeimerdingerAttack, {"OnHeimerdingerHitBase"}},
    {SpartanBossSummon, {"OnSpartanArmedUp"}},
    {SpartanShieldIdle, {"SpartanEndSkill"}},
    {SpartanBossShieldOnBack, {"SetSpartanSpeedDefault"}},
    {SpartanBossKick, {"OnSpartanHitBase"}},
    {WormBossEggAttack, {"ThrowEgg", "WormMoveOn"}},
    {WormBossBaseAttack, {"OnWormHitBase"}},
    {PangolierJump, {"PangoSetMeshRolled", "PangolinJumpEnd"}},
    {PangolierRoll, {"PangoRollLoopCompleted"}},
    {MoleHeadUp, {"MoleUpOnGround"}},
    {MoleSniff, {"SniffLoopCompleted"}},
    {MoleThrow, {"MoleThrowObject", "ObjectThrowed"}}};

// Tests one state in three steps: the figure has it, the controller's table has a row for it, and
// its clip carries the expected events. The first failure ends the check of this state, so a state
// with several faults shows them one at a time.
void CheckState(EnemyType kind, EnemyAnimatorController& controller, AnimationType type) {
    // States are built in code, so the file named is the enemy's and the key is the state.
    const auto fail = [&](const std::string& problem) {
        EnemyTuning(kind)["animationSpeeds"][ToString(type)].Fail(problem);
    };
    const auto& states = controller.Animator().States();
    // A state is matched by its number, the enum value stored as its mode, and not by its name.
    const auto state = std::ranges::find(states, static_cast<int>(type), &AnimationState::mode);
    // fail must not return here, because the event check below dereferences the iterator.
    if (state == states.end()) fail("is a state that the figure lacks");
    if (std::ranges::count(controller.animationDatas, type, &AnimationData::animationType) == 0)
        fail("is a state without a table row");
    // Many states have no events to wait for. FireDead, for example, passes once its state and its
    // row are found.
    if (!EventsOfState.contains(type)) return;
    for (const std::string& event : EventsOfState.at(type)) {
        // Each listed event has to be there: MoleThrow needs both MoleThrowObject and
        // ObjectThrowed, and a clip with only the first fails on the second.
        if (std::ranges::count(state->clip.Events(), event, &AnimationClip::NamedEvent::name) == 0)
            fail(fmt::format("has a clip without its event {}", event));
    }
}

const std::vector<AnimationType>& StatesOf(EnemyType kind) {
    const auto states = StatesOfKind.find(kind);
    // A kind without a row is an error and not an empty list, since an empty list would let a
    // newly added enemy pass with none of its states checked.
    if (states == StatesOfKind.end()) {
        throw AssetError(fmt::format(
            "{} has no row in StatesOfKind (tests/assets/AnimationChecks.cpp): list the states its rules set",
            ToString(kind)));
    }
    return states->second;
}

void CheckFigure(EnemyType kind, EnemyAnimatorController& controller, AssetProblems& problems) {
    // Each state gets its own Try, so a missing NormalAttack does not keep FireDead from being
    // checked. StatesOf is called outside it, so a missing row ends the whole figure's check.
    for (const AnimationType type : StatesOf(kind)) problems.Try([&] { CheckState(kind, controller, type); });

    const JsonNode speeds = EnemyTuning(kind)["animationSpeeds"];
    // The speed table is optional; without it there are no rows to compare.
    if (!speeds.Exists()) return;
    for (const auto& [name, speed] : speeds.Members()) {
        // Here the name is compared, because the tuning's keys are text. This finds a misspelt or
        // outdated row, whose speed would belong to no state. It runs outside the inner Try, so a
        // stray row is reported through the Try around the whole kind.
        if (std::ranges::count(controller.Animator().States(), name, &AnimationState::name) == 0)
            speed.Fail("is a table row without a state");
    }
}

}  // namespace

void CheckEnemyAnimations(AssetProblems& problems) {
    // Goes through the enum itself and not the table above, so a new kind is checked as soon as it
    // is declared.
    for (const EnemyType kind : Varnook::EnumExt::Values<EnemyType>()) {
        problems.Try([&] {
            // The template is looked up by the enum value's name, so the two must be spelt alike.
            Templates::Inspect({ToString(kind)}, [&](SceneObject& root) {
                CheckFigure(kind, *root.GetComponentInChildren<EnemyAnimatorController>(), problems);
            });
        });
    }
}
