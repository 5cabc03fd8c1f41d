/*
 * Tests two bosses that throw things from the hand, a golem with rolling stones and another with
 * bottles that release bombs. Checks that hold for both run from one parameter table; the rest
 * deal with what was thrown, which has a life of its own once it leaves the hand. Most tests wait
 * on a condition, such as the hand being filled or an animation playing, and then interrupt the
 * throw by reaching the base, freezing, killing the boss or losing the game.
 */
#include "enemies/bottle/HeimerdingerBoss.h"
#include "enemies/golem/Golem.h"
#include "enemies/golem/RollingStone.h"
#include "framework/game/GameManager.h"
#include "support/BossTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

bool Plays(const EnemyBaseController& boss, AnimationType state) {
    return boss.AnimatorController()->ActiveAnimationType() == state;
}

/// Empty while the hand is.
Ref<SceneObject> HeldBy(const EnemyBaseController& boss) {
    // Searches the boss's whole hierarchy for a part named "Hand" that has a child and returns its
    // first child. A hand without children is passed over, so the result is empty between throws.
    for (const auto& part : boss.Object().Hierarchy()) {
        if (part->name == "Hand" && part->GetTransform().ChildCount() > 0)
            return part->GetTransform().Child(0).Object();
    }
    return {};
}

// What differs between the two bosses in the shared tests: the states they walk and wind up in,
// and the source their strike on the base is reported under.
struct Thrower {
    EnemyType kind;
    AnimationType walk;
    AnimationType windUp;
    EventMessageType strike;
};

class ThrowingBossTest : public BossTest, public testing::WithParamInterface<Thrower> {};

TEST_P(ThrowingBossTest, CaughtAtTheBaseAtAnyMomentOfAThrowItStrikesJumpsBackAndWalksOn) {
    int visits = 0;
    // Growing, turning, winding up, and following through.
    for (const float secondsIntoThrow : {0.1f, 0.45f, 0.9f, 1.66f}) {
        SCOPED_TRACE(secondsIntoThrow);
        const auto boss = Enter(GetParam().kind);
        const float pace = boss->speed;
        ASSERT_TRUE(RunUntil([&] { return bool(HeldBy(*boss)); }));
        RunSeconds(secondsIntoThrow);
        // Puts the boss right at the base while the throw is still going on, so that the attack on
        // the base has to break into it.
        boss->GetTransform().SetPosition({0, 0.5f, 1.5f});

        // Distance alone is not enough: the boss may already be beyond z = 8 while its visit to
        // the base is still being wound up.
        ASSERT_TRUE(RunUntil([&] { return boss->Position().z > 8 && !boss->baseEntered; }));
        // Strikes are not cleared between passes, so the expected count grows by one with each
        // visit.
        EXPECT_EQ(StrikesBy(GetParam().strike), ++visits);
        EXPECT_FALSE(HeldBy(*boss));
        EXPECT_TRUE(Plays(*boss, GetParam().walk));
        EXPECT_EQ(boss->speed, pace);
        boss->LeaveField();
    }
}

TEST_P(ThrowingBossTest, StandsThroughAThawAndWalksOnSlowlyIfFrozen) {
    const auto boss = Enter(GetParam().kind);
    const float pace = boss->speed;
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, GetParam().windUp); }));
    Apply(SkillType::Freeze, *boss);
    boss->FinishSkill(SkillType::Freeze);
    // The thaw must not give the walking speed back in mid-throw, or the boss would slide forward
    // while it winds up.
    EXPECT_EQ(boss->speed, 0);

    Apply(SkillType::Freeze, *boss);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, GetParam().walk); }));
    // The second freeze is still on when the throw ends, so the boss walks off at a fifth of its
    // pace.
    EXPECT_FLOAT_EQ(boss->speed, pace / 5);
}

// The test names come from the row index, so the golem has to stay first in the list.
INSTANTIATE_TEST_SUITE_P(
    Bosses, ThrowingBossTest,
    testing::Values(Thrower{EnemyType::GolemBoss, AnimationType::GolemWalk, AnimationType::GolemStoneThrow,
                            EventMessageType::golem_boss_enemy},
                    Thrower{EnemyType::HeimerdingerBoss, AnimationType::HeimerdingerWalk,
                            AnimationType::HeimerdingerThrow, EventMessageType::heimerdinger_boss_enemy}),
    [](const auto& row) { return row.index == 0 ? "Golem" : "BottleBoss"; });

using GolemTest = BossTest;

TEST_F(GolemTest, AGateStoneOutlivesItAndRollsStraightIntoTheBase) {
    // The golem is gone before the stone is looked up, so the stone has to roll on without its
    // owner.
    Enter(EnemyType::GolemBoss)->LeaveField();
    const auto stone = Scene::FindFirst<RollingStone>();
    ASSERT_TRUE(stone);
    RunSeconds(1);
    const Vec3 start = stone->GetTransform().Position();
    RunSeconds(2);
    const Vec3 later = stone->GetTransform().Position();
    // Comparing z with itself leaves it out of the check: only a straight course in x and a steady
    // height are wanted.
    EXPECT_THAT(later, IsNear({start.x, 1.25f, later.z}, 0.05f));
    // The road's friction takes a little off its speed.
    EXPECT_NEAR((start.z - later.z) / 2, stone->stoneSpeed, 0.15f * stone->stoneSpeed);

    ASSERT_TRUE(RunUntil([&] { return !stone; }));
    ASSERT_THAT(strikes, SizeIs(1));
    EXPECT_EQ(strikes[0].source, EventMessageType::golem_stone);
    // Read after the stone is gone. A destroyed component tests as false through its Ref, but its
    // fields can still be read until the scene unloads.
    EXPECT_EQ(strikes[0].damage, stone->baseDamage);
}

TEST_F(GolemTest, ItsStoneIsHarmlessInTheHandAndOnceThrownIsInReachAndStopsTheSpear) {
    const auto golem = Enter(EnemyType::GolemBoss, -3, 10);
    const int health = golem->health;
    golem->speed = 0;
    ASSERT_TRUE(RunUntil([&] { return bool(HeldBy(*golem)); }));
    const auto stone = HeldBy(*golem)->GetComponent<RollingStone>();
    // The callback is what a spear passes in to be stopped. A stone still in the hand must not
    // call it, nor strike the base in the line after.
    stone->OnInteract([] { ADD_FAILURE() << "It stopped the spear"; });
    stone->OnBaseInteract();
    EXPECT_THAT(strikes, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return stone->GetTransform().Position().z < 7; }));
    EXPECT_GE(stone->GetTransform().Position().x, -3.26f);
    // Aimed at the stone's current x. The golem's unchanged health then shows that the spear did
    // not fly on past the stone.
    ThrowAt(stone->GetTransform().Position().x);
    EXPECT_FALSE(stone);
    EXPECT_EQ(golem->health, health);
    EXPECT_THAT(strikes, IsEmpty());
}

TEST_F(GolemTest, AfterAJumpBackItThrowsAtOnceOrNotForLong) {
    constexpr int Golems = 12;
    int quick = 0;
    for (int i = 0; i < Golems; ++i) {
        const auto golem = Enter(EnemyType::GolemBoss, 0, 1.5f).As<Golem>();
        ASSERT_TRUE(RunUntil([&] { return golem->Position().z > 8 && !golem->baseEntered; }));
        // Keeps the golem from walking back to the base during the waits below.
        golem->speed = 0;
        const auto throws = [&] { return bool(HeldBy(*golem)); };
        if (RunUntil(throws, 0.7f)) {
            ++quick;
        } else {
            // A golem that did not throw within 0.7 seconds must not do so for a full cooldown and
            // another second.
            EXPECT_FALSE(RunUntil(throws, golem->defaultSkillCooldown + 1));
        }
        golem->LeaveField();
    }
    // The choice varies from golem to golem, so both outcomes have to turn up among the twelve.
    EXPECT_GT(quick, 0);
    EXPECT_LT(quick, Golems);
}

TEST_F(GolemTest, AFailureEndsItsStones) {
    Enter(EnemyType::GolemBoss);
    const auto first = Named("RollingStone");
    GameManager::Instance().GameFail.Raise();
    RunSeconds(12);
    // The same list after 12 seconds means that no new stone has come since the failure.
    EXPECT_EQ(Named("RollingStone"), first);
}

class BottleBossTest : public BossTest {
protected:
    Ref<HeimerdingerBoss> WithBottleInTheAir() {
        const auto boss = Enter(EnemyType::HeimerdingerBoss).As<HeimerdingerBoss>();
        // A bottle in the hand is found by its name too, so the hand must also be empty before the
        // bottle counts as flying.
        EXPECT_TRUE(RunUntil([&] { return !Named("MagicBottle").empty() && !HeldBy(*boss); }));
        return boss;
    }
};

TEST_F(BottleBossTest, ABottleLandsAheadAndSendsItsBombs) {
    const auto boss = WithBottleInTheAir();
    const float z = boss->Position().z;
    // Rules out a second bottle, which would upset the counts of bottles, landings and bombs
    // below.
    boss->defaultSkillCooldown = 100;
    RunSeconds(1.1f);
    EXPECT_THAT(Named("MagicBottle"), IsEmpty());
    ASSERT_THAT(Named("HDMagicBomb"), SizeIs(1));
    const Vec3 landing = Named("HDMagicBomb")[0]->GetTransform().Position();
    // The landing is about 1.5 units nearer the base than the boss, give or take half a unit.
    EXPECT_NEAR(landing.z, z - 1.5f, 0.5f);
    EXPECT_NEAR(landing.y, 0.5f, 0.01f);

    RunSeconds(16);
    EXPECT_EQ(StrikesBy(EventMessageType::heimerdinger_bomb), boss->bomCount);
}

TEST_F(BottleBossTest, ABottleInTheAirWhenItDiesLandsWithoutBombs) {
    WithBottleInTheAir()->OnRevive();
    RunSeconds(3);
    EXPECT_THAT(Named("HeimerdingerBoss"), IsEmpty());
    EXPECT_THAT(Named("MagicBottle"), IsEmpty());
    EXPECT_THAT(Named("MagicBottleBomb"), IsEmpty());
}

TEST_F(BottleBossTest, NoBombsComeAfterAFailure) {
    WithBottleInTheAir();
    GameManager::Instance().GameFail.Raise();
    RunSeconds(3);
    EXPECT_THAT(Named("MagicBottleBomb"), IsEmpty());
}

TEST_F(BottleBossTest, ItDoesNotThrowNearTheBase) {
    const auto boss = Enter(EnemyType::HeimerdingerBoss, 0, 6).As<HeimerdingerBoss>();
    boss->speed = 0;
    const auto throws = [&] { return bool(HeldBy(*boss)); };
    EXPECT_FALSE(RunUntil(throws, 2 * boss->defaultSkillCooldown));

    // Moves the same boss beyond its bound. That it throws now shows that its position was what
    // held it back.
    boss->GetTransform().SetPosition({0, 0.5f, boss->minZBound + 1});
    EXPECT_TRUE(RunUntil(throws, boss->defaultSkillCooldown + 1));
}

}  // namespace
