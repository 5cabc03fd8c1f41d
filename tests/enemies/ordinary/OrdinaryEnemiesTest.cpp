/*
 * Checks how ordinary enemies walk, strike, burn, freeze, die and pay, whether by spear, by skill
 * or at the base. A test stands or spawns an enemy, hits it or throws, runs frames or seconds, and
 * then compares the recorded strikes and reports, the ragdolls, the orbs and the money. Money and
 * orbs add up over a test, so tests that loop compare differences or running totals. Handles turn
 * false when their enemy has gone but still give its fields, such as its kill money or damage.
 */
#include "enemies/core/RagdollEnemy.h"
#include "enemies/ordinary/Bomb.h"
#include "enemies/ordinary/EnemyDiamond.h"
#include "enemies/ordinary/EnemyGiant.h"
#include "enemies/ordinary/GoblinUnit.h"
#include "enemies/ordinary/ShatteredShield.h"
#include "flow/base/BaseController.h"
#include "flow/launcher/SpearTipController.h"
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/MaterialManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/time/Time.h"
#include "support/EnemyTest.h"

namespace {

using testing::ElementsAre;
using Varnook::EnumExt::ToString;
using OrdinaryEnemyTest = EnemyTest;
using Handle = Ref<EnemyBaseController>;

// A kind listed here must reach the base from z 4 within 20 seconds, strike it exactly once and
// have an interaction type of its own to report.
constexpr EnemyType OrdinaryKinds[] = {
    EnemyType::ChibiEnemy,  EnemyType::EnemyFast,  EnemyType::EnemyGiant, EnemyType::EnemyDiamond,
    EnemyType::EnemyBomber, EnemyType::GoblinUnit, EnemyType::WormUnit,   EnemyType::SpartanSoldier};

TEST_F(OrdinaryEnemyTest, SkeweredEnemiesPayAndReportWhenTheSpearIsBack) {
    // Both stand in line at x 0, one unit apart, so one throw skewers the pair.
    const Handle nearer = Stand(EnemyType::ChibiEnemy, 0, 6);
    const Handle farther = Stand(EnemyType::EnemyFast, 0, 7);

    Throw();
    ASSERT_TRUE(RunUntil([&] { return !nearer && !farther; }));
    EXPECT_EQ(RagdollCount(), 2);
    // While the bodies hang on the spear nothing has been reported or paid; both follow once the
    // ragdolls have gone, nearer enemy first.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(MoneyEarned(), 0);

    ASSERT_TRUE(RunUntil([] { return RagdollCount() == 0; }));
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].enemy == nearer && reports[1].enemy == farther);
    EXPECT_EQ(MoneyEarned(), nearer->killEnemyMoney + farther->killEnemyMoney);
    EXPECT_EQ(ExperienceOrbs(), 2);
}

TEST_F(OrdinaryEnemyTest, EachKindWalksToTheBaseStrikesOnceAndIsGone) {
    for (const EnemyType kind : OrdinaryKinds) {
        SCOPED_TRACE(ToString(kind));
        strikes.clear();
        // Refills the base for each kind, so that damage from earlier rounds does not add up over
        // the eight kinds.
        BaseController::Instance()->HealBase(BaseController::FullHealth);
        const Handle enemy = Spawn(kind, 0, 4);
        RunFrames();
        enemy->SetDestinationPointToClosest();

        ASSERT_TRUE(RunUntil([&] { return !enemy; }, 20));

        // Compares whole strikes, so a second strike, a wrong type or a wrong amount of damage
        // each fail.
        EXPECT_THAT(strikes, ElementsAre(Strike{VarnEnum::GetInteractedType(kind), enemy->baseDamageValue}));
        EXPECT_TRUE(ActionManager::Enemies().empty());
    }
    // Reaching the base is no kill: it counts none, pays nothing and, for the bomber, leaves no
    // bomb behind.
    EXPECT_EQ(ActionManager::KilledEnemyCount(), 0);
    EXPECT_EQ(MoneyEarned(), 0);
    EXPECT_TRUE(Scene::FindAll<Bomb>().empty());
}

TEST_F(OrdinaryEnemyTest, AStrikeWhileTheGameIsStoppedDoesNoDamage) {
    const Handle enemy = Stand(EnemyType::ChibiEnemy);
    enemy->OnBaseInteract();
    // The game stops after the enemy has begun its attack but before the blow lands; it must still
    // leave and report once, only without a strike.
    GameManager::SetGameState(GameState::GameStopped);

    // Raises the clip's event by hand instead of waiting for the animation to reach it, so the
    // blow falls in the stopped state.
    enemy->AnimatorController()->Animator().clipEvent.Raise("OnSwordHitBase");
    RunFrames();

    EXPECT_FALSE(enemy);
    EXPECT_TRUE(strikes.empty());
    EXPECT_EQ(reports.size(), 1);
}

TEST_F(OrdinaryEnemyTest, ALethalSkillPaysAtOnceAndLeavesARagdollThatFades) {
    using enum SkillType;
    int orbs = 0;
    for (const SkillType skill : {ArrowRain, Minion, SpikeLog, Orb, MaceHead, Lightning, Posion}) {
        SCOPED_TRACE(ToString(skill));
        // Money carries over from skill to skill, so each round looks at the difference.
        const float before = MoneyEarned();
        const Handle enemy = Stand(EnemyType::ChibiEnemy);

        Hit(*enemy, skill);
        RunFrames();
        EXPECT_EQ(bool(enemy), skill == Lightning || skill == Posion) << "these two take a moment";
        // For lightning and poison this waits for the delayed death; for the other five the enemy
        // has already gone.
        ASSERT_TRUE(RunUntil([&] { return !enemy; }, 1));

        EXPECT_EQ(RagdollCount(), 1);
        EXPECT_EQ(MoneyEarned() - before, enemy->killEnemyMoney);
        EXPECT_TRUE(ActionManager::Enemies().empty());
        // Poison alone yields no orb, so the running total ends at 6 after the seven skills.
        orbs += skill != Posion;
        EXPECT_EQ(ExperienceOrbs(), orbs);
        // The ragdoll was counted as present a few lines up, and a call in between lets it fade,
        // so the order of these checks matters.
        EXPECT_EQ(RagdollCount(), 0);
    }
}

TEST_F(OrdinaryEnemyTest, ManyLethalHitsInOneFrameMakeOneRagdollAndPayOnce) {
    EnemyBaseController& enemy = Stand(EnemyType::ChibiEnemy);

    // Lightning kills with a delay, so the orb overtakes it. The later hits, the revive and the
    // lightning's own late effect then all meet an enemy that is already dead.
    for (const SkillType skill : {SkillType::Lightning, SkillType::Orb, SkillType::ArrowRain, SkillType::Orb})
        Hit(enemy, skill);
    enemy.OnRevive();
    RunSeconds(0.5f);

    EXPECT_EQ(RagdollCount(), 1);
    // The enemy is dead by now, and its kill money is still read through the plain reference.
    EXPECT_EQ(MoneyEarned(), enemy.killEnemyMoney);
    EXPECT_EQ(ExperienceOrbs(), 1);
}

TEST_F(OrdinaryEnemyTest, OneKilledBeforeItHasPoppedInLeavesASoundRagdoll) {
    EnemyBaseController& enemy = Stand(EnemyType::ChibiEnemy);
    // A ragdoll built from a body of zero scale could end up with broken positions. The check
    // after one second catches a body flung far off and also a NaN distance, since comparing NaN
    // as less than 20 is false.
    enemy.GetTransform().SetLocalScale(Vec3(0));

    Hit(enemy, SkillType::Orb);
    RunSeconds(1);

    EXPECT_LT(Distance(Scene::FindFirst<RagdollEnemy>()->spearConnectPart->Position(), enemy.Position()), 20);
}

TEST_F(OrdinaryEnemyTest, ASkillCannotKillAgainWhatTheSpearHasTaken) {
    EnemyBaseController& enemy = Stand(EnemyType::ChibiEnemy, 0, 6);
    // Sits on the spear tip and answers the same contact with a lethal skill and a revive, so that
    // both compete with the spear for the kill.
    class SecondBlow : public GameComponent {
        void OnTriggerEnter(Collider& other) override {
            const auto target = other.GetComponent<EnemyBaseController>();
            if (target) target->OnSkillInteract(SkillType::MaceHead, nullptr, {});
            // Tested again because the skill on the line before may already have ended the target.
            if (target) target->OnRevive();
        }
    };
    for (const auto& tip : Scene::FindAll<SpearTipController>()) tip->Object().AddComponent<SecondBlow>();

    ThrowAndWait();

    EXPECT_EQ(RagdollCount(), 0);
    // Exactly one payment, although spear, skill and revive all claimed the enemy in one contact.
    EXPECT_EQ(MoneyEarned(), enemy.killEnemyMoney);
}

TEST_F(OrdinaryEnemyTest, EachKindBurnsOnItsOwnTiming) {
    // Times are seconds from the moment of the fire hit. The two are independent: a bomber is gone
    // after 2 but reported only after 3, while a fast enemy is reported after 3 and gone after 5.
    struct Case {
        EnemyType kind;
        float reportedAfter, goneAfter;
        int orbs;
    };
    int orbs = 0;
    for (const Case& test : {Case{EnemyType::ChibiEnemy, 2.5f, 3, 1}, Case{EnemyType::EnemyFast, 3, 5, 0},
                             Case{EnemyType::EnemyGiant, 2, 2, 0}, Case{EnemyType::EnemyDiamond, 2.5f, 3, 0},
                             Case{EnemyType::GoblinUnit, 2.5f, 2.6f, 1},
                             Case{EnemyType::EnemyBomber, 3, 2, 0}, Case{EnemyType::WormUnit, 0, 0, 0}}) {
        SCOPED_TRACE(ToString(test.kind));
        reports.clear();
        const Handle enemy = Stand(test.kind);
        const double start = Time::Now();
        double reported = 0;
        double gone = 0;

        Hit(*enemy, SkillType::Fire);
        ASSERT_TRUE(RunUntil([&] {
            // Each time is moved on for as long as its event has not happened, so it ends at the
            // last check before it. A worm that dies at once leaves both at about 0, and the
            // tolerance of 0.07 covers the step between checks.
            if (reports.empty()) reported = Time::Now() - start;
            if (enemy) gone = Time::Now() - start;
            return !enemy && !reports.empty();
        }));

        EXPECT_NEAR(reported, test.reportedAfter, 0.07);
        EXPECT_NEAR(gone, test.goneAfter, 0.07);
        EXPECT_TRUE(ActionManager::Enemies().empty());
        // Adds this kind's orbs and compares in one expression, which works because the macro
        // evaluates its arguments once. The totals run 1, 1, 1, 1, 2, 2, 2.
        EXPECT_EQ(ExperienceOrbs(), orbs += test.orbs);
    }
}

TEST_F(OrdinaryEnemyTest, AFreezeActsOnceAndAThawRestoresPaceAndColour) {
    EnemyBaseController& enemy = Spawn(EnemyType::ChibiEnemy, 0, 20);
    RunFrames();
    const float speed = enemy.speed;
    const Animator& animator = enemy.AnimatorController()->Animator();
    const float rowSpeed = enemy.AnimatorController()->ActiveAnimationData().animationSpeed;
    const MaterialManager& materials = GameManager::Instance().MaterialManager();

    Hit(enemy, SkillType::Freeze);
    // A second freeze must change nothing: the pace stays at 0.2 of the original, where applying
    // it twice would give 0.04.
    Hit(enemy, SkillType::Freeze);
    EXPECT_FLOAT_EQ(enemy.speed, speed * 0.2f);
    EXPECT_FLOAT_EQ(animator.speed, rowSpeed * 0.2f);
    EXPECT_EQ(enemy.enemyRenderer->SharedMaterial(), materials.FreezedMat());

    enemy.FinishSkill(SkillType::Freeze);
    // Compared exactly, not approximately, so the thaw has to bring back the very same values.
    EXPECT_EQ(enemy.speed, speed);
    EXPECT_EQ(animator.speed, rowSpeed);
    EXPECT_EQ(enemy.enemyRenderer->SharedMaterial()->color, materials.enemyColor->color);
}

TEST_F(OrdinaryEnemyTest, AThawDoesNotSetABurningEnemyWalking) {
    EnemyBaseController& enemy = Spawn(EnemyType::EnemyFast, 0, 20);
    RunFrames();
    Hit(enemy, SkillType::Freeze);
    // The fire comes on top of the freeze, so ending the freeze must not hand back a walking
    // speed; the position may not change in the following second.
    Hit(enemy, SkillType::Fire);
    const Vec3 where = enemy.Position();

    enemy.FinishSkill(SkillType::Freeze);
    RunSeconds(1);

    EXPECT_THAT(enemy.Position(), IsNear(where));
}

TEST_F(OrdinaryEnemyTest, FlashesAndPoisonLeaveNoTraceOnSurvivorsOrRagdolls) {
    EnemyBaseController& enemy = Stand(EnemyType::ChibiEnemy);
    // Three health lets the enemy survive lightning and poison with one left, so that the last
    // lightning kills it.
    enemy.health = 3;
    // A copy by value, so later changes to the enemy's material cannot alter what it is compared
    // with.
    const Material usual = *enemy.enemyRenderer->SharedMaterial();

    Hit(enemy, SkillType::Lightning);
    RunFrames(3);
    EXPECT_NE(enemy.enemyRenderer->SharedMaterial()->emissionColor, usual.emissionColor);

    Hit(enemy, SkillType::Posion);
    RunFrames(5);
    EXPECT_GT(enemy.enemyRenderer->SharedMaterial()->detailMap.offset.y, 0);
    // The poison pattern scrolls on the enemy's own material. If the shared one moved, its offset
    // would carry over to whatever else uses it.
    EXPECT_EQ(GameManager::Instance().MaterialManager().PoisonedMaterial()->detailMap.offset.y, 0);
    RunSeconds(PoisonSeconds);
    EXPECT_EQ(enemy.health, 1);
    EXPECT_EQ(enemy.enemyRenderer->SharedMaterial()->color, usual.color);

    Hit(enemy, SkillType::Lightning);
    RunSeconds(0.5f);
    // The ragdoll takes over a look from the enemy, so a flash or poison tint present at death
    // could be left on it for good.
    const MaterialPtr worn =
        Scene::FindFirst<RagdollEnemy>()->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMaterial();
    EXPECT_EQ(worn->color, usual.color);
    EXPECT_EQ(worn->emissionColor, usual.emissionColor);
}

TEST_F(OrdinaryEnemyTest, AGiantsShieldBouncesTheFirstSpear) {
    const Ref<EnemyGiant> giant = Handle(Stand(EnemyType::EnemyGiant, 0, 6)).As<EnemyGiant>();
    // Copies the list, because the shield that holds it is gone after the first throw while the
    // pieces are checked at the end.
    const auto pieces = giant->shield->shieldParts;

    ThrowAndWait();
    ASSERT_TRUE(giant);
    EXPECT_FALSE(giant->shield);
    // The first spear costs the shield and bounces; the second kills, and the count of bounces
    // stays at 1.
    EXPECT_EQ(spearBounces, 1);

    ThrowAndWait();
    EXPECT_FALSE(giant);
    EXPECT_EQ(spearBounces, 1);
    RunSeconds(2);
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(pieces.empty());
    for (const auto& piece : pieces) EXPECT_FALSE(piece);
}

TEST_F(OrdinaryEnemyTest, AGiantThatHasLostItsShieldStillStrikes) {
    const Handle giant = Stand(EnemyType::EnemyGiant);
    Hit(*giant, SkillType::ArrowRain);
    EXPECT_EQ(giant->health, 1);
    EXPECT_EQ(spearBounces, 0);

    giant->OnBaseInteract();
    ASSERT_TRUE(RunUntil([&] { return !giant; }));

    EXPECT_EQ(strikes.size(), 1);
}

TEST_F(OrdinaryEnemyTest, OnlySomeDeathsPayAMoneyHoldersDiamond) {
    using Kill = std::function<void(EnemyBaseController&)>;
    // Wraps a skill as a kill function, so that spear, skill and revive can share one table of
    // cases.
    const auto bySkill = [](SkillType skill) {
        return [skill](EnemyBaseController& enemy) { Hit(enemy, skill); };
    };
    // With kill money 3 the diamond is worth 7. A burnt enemy leaves no ragdoll to pay the 3.
    const std::pair<Kill, int> cases[] = {{[this](EnemyBaseController&) { ThrowAndWait(); }, 10},
                                          {bySkill(SkillType::Lightning), 10},
                                          {&EnemyBaseController::OnRevive, 10},
                                          {bySkill(SkillType::Fire), 7},
                                          {bySkill(SkillType::Orb), 3}};
    for (const auto& test : cases) {
        // The distance from the start of the array is the number of the case, which holds because
        // the loop takes each entry by reference.
        SCOPED_TRACE(&test - cases);
        const float before = MoneyEarned();
        EnemyBaseController& holder = Stand(EnemyType::EnemyDiamond, 0, 6);
        holder.killEnemyMoney = 3;

        test.first(holder);
        // Four seconds cover the slowest case, the burning, before the money is read.
        RunSeconds(4);

        EXPECT_EQ(MoneyEarned() - before, test.second);
    }
}

TEST_F(OrdinaryEnemyTest, ADroppedBombBlowsAwayWhatStandsNearAndSetsOffOtherBombers) {
    // The neighbour and the second bomber stand 2 units from the first bomber. The one at 14.5 is
    // 4.5 from the first but 2.5 from the second, so it falls only to the second blast, and the
    // one at 18 is beyond both.
    const Handle neighbour = Stand(EnemyType::ChibiEnemy, -2, 10);
    const Handle secondBomber = Stand(EnemyType::EnemyBomber, 0, 12);
    const Handle behindSecond = Stand(EnemyType::ChibiEnemy, 0, 14.5f);
    const Handle outOfReach = Stand(EnemyType::ChibiEnemy, 0, 18);

    Hit(Stand(EnemyType::EnemyBomber, 0, 10), SkillType::Orb);
    // At 0.7 seconds the first bomb has not gone off yet; by 1.0 it has, and the second follows
    // within another second.
    RunSeconds(0.7f);
    EXPECT_TRUE(neighbour);
    RunSeconds(0.3f);
    EXPECT_FALSE(neighbour);
    EXPECT_FALSE(secondBomber);
    EXPECT_TRUE(behindSecond);
    const auto flying = Scene::FindAll<RagdollEnemy>();
    // The neighbour stood at x -2, so a ragdoll beyond -2.5 has been pushed away from the blast.
    EXPECT_TRUE(std::ranges::any_of(
        flying, [](const auto& body) { return body->spearConnectPart->Position().x < -2.5f; }));

    RunSeconds(1);
    EXPECT_FALSE(behindSecond);
    EXPECT_TRUE(outOfReach);
    EXPECT_TRUE(Scene::FindAll<Bomb>().empty());
    // One orb for each of the four that died; the enemy out of reach lives on.
    EXPECT_EQ(ExperienceOrbs(), 4);
}

TEST_F(OrdinaryEnemyTest, AGoblinLitWhileTumblingRunsAFewStepsAndFalls) {
    // Casting to a reference throws if the spawned enemy is not a goblin, so the test cannot go on
    // with a wrong type.
    auto& goblin = dynamic_cast<GoblinUnit&>(Spawn(EnemyType::GoblinUnit, 0, 20));
    RunFrames();
    EXPECT_TRUE(Plays(goblin, AnimationType::GoblinRoll));
    Hit(goblin, SkillType::Fire);

    // Called by hand while the goblin burns: it must gain speed for a moment and then stop in the
    // burning death within 0.6 seconds.
    goblin.RunGoblinRun();
    EXPECT_GT(goblin.speed, 0);
    RunSeconds(0.6f);

    EXPECT_EQ(goblin.speed, 0);
    EXPECT_TRUE(Plays(goblin, AnimationType::FireDead));
}

TEST_F(OrdinaryEnemyTest, ThoseAliveAtTheWinVanishUnreported) {
    const Handle enemy = Stand(EnemyType::ChibiEnemy);
    // The poison is still at work when the win is raised. Waiting twice its length shows that it
    // brings no late death, report or ragdoll.
    Hit(*enemy, SkillType::Posion);

    GameManager::Instance().GameWin.Raise();
    RunSeconds(2 * PoisonSeconds);

    EXPECT_FALSE(enemy);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(RagdollCount(), 0);
}

}  // namespace
