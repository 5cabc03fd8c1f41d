/*
 * Disturbs two throwing bosses in the middle of a throw, by moving them to the base or by freezing
 * them, and checks that they find back to their walk. Each test notes the boss's speed on entry,
 * waits for a sign of the throw, interferes, and compares speed and animation afterwards. Both run
 * once for each Thrower row at the end.
 */
#include "framework/types/EventMessageType.h"
#include "support/ThrowerTest.h"

namespace {

struct Thrower {
    EnemyType kind;
    AnimationType walk;
    AnimationType windUp;
    EventMessageType strike;
};

class ThrowingBossTest : public ThrowerTest, public testing::WithParamInterface<Thrower> {};

TEST_P(ThrowingBossTest, CaughtAtTheBaseAtAnyMomentOfAThrowItStrikesJumpsBackAndWalksOn) {
    // Strikes add up over the four bosses of the loop, so the expected totals are 1, 2, 3 and 4.
    int visits = 0;
    // Growing, turning, winding up, and following through.
    for (const float secondsIntoThrow : {0.1f, 0.45f, 0.9f, 1.66f}) {
        SCOPED_TRACE(secondsIntoThrow);
        const auto boss = Enter(GetParam().kind);
        const float pace = boss->speed;
        ASSERT_TRUE(RunUntil([&] { return bool(HeldBy(*boss)); }));
        RunSeconds(secondsIntoThrow);
        boss->GetTransform().SetPosition({0, 0.5f, 1.5f});

        // Walking only lowers z, so getting from 1.5 to beyond 8 takes the jump back.
        ASSERT_TRUE(RunUntil([&] { return boss->Position().z > 8 && !boss->baseEntered; }));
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
    Hit(*boss, SkillType::Freeze);
    // Ends the first freeze at once. The throw is still on, so the thaw must not give the boss its
    // speed back.
    boss->FinishSkill(SkillType::Freeze);
    EXPECT_EQ(boss->speed, 0);

    Hit(*boss, SkillType::Freeze);
    ASSERT_TRUE(RunUntil([&] { return Plays(*boss, GetParam().walk); }));
    // The second freeze is not ended, so the walk resumes at a fifth: a pace of 1 becomes 0.2.
    EXPECT_FLOAT_EQ(boss->speed, pace / 5);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, ThrowingBossTest,
    testing::Values(Thrower{EnemyType::GolemBoss, AnimationType::GolemWalk, AnimationType::GolemStoneThrow,
                            EventMessageType::golem_boss_enemy},
                    Thrower{EnemyType::HeimerdingerBoss, AnimationType::HeimerdingerWalk,
                            AnimationType::HeimerdingerThrow, EventMessageType::heimerdinger_boss_enemy}),
    [](const auto& row) { return row.index == 0 ? "Golem" : "BottleBoss"; });

}  // namespace
