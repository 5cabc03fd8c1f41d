/*
 * Wears a boss made of stacked figures down to a chosen height, then checks each way of losing
 * one: to a spear, to fire or through its own kick at the base. The figures sit in childs, and the
 * boss is gone once the last has left. Money, reports and recorded strikes are read separately,
 * because a figure can be lost without paying.
 */
#include "enemies/stack/StackBoss.h"
#include "flow/base/BaseController.h"
#include "framework/game/GameManager.h"
#include "framework/types/EventMessageType.h"
#include "support/PiecemealBossTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class StackBossTest : public PiecemealBossTest {
protected:
    Ref<StackBoss> StackOf(int figures) {
        const auto boss = StandInReach<StackBoss>(EnemyType::StackBossEnemy);
        // Wear takes the number to remove, not to keep: of 5 childs, StackOf(3) wears off 2.
        Wear(*boss, static_cast<int>(boss->childs.size()) - figures);
        RunSeconds(0.6f);
        return boss;
    }
};

TEST_F(StackBossTest, EachThrowBringsHomeOneFigureAndTheRestDropDown) {
    const auto boss = StackOf(3);
    EXPECT_EQ(MoneyEarned(), 0) << "Figures that are blown away do not pay";

    ThrowAt(0);
    RunSeconds(0.6f);
    ASSERT_THAT(boss->childs, SizeIs(2));
    // The list closes up after a loss: the next figure becomes childs[0] at the origin, and the
    // one above it sits a single offset higher.
    EXPECT_THAT(boss->childs[0]->LocalPosition(), IsNear({}));
    EXPECT_THAT(boss->childs[1]->LocalPosition(), IsNear({0, boss->yOffSet, boss->zOffSet}));
    EXPECT_TRUE(Plays(*boss, AnimationType::NormalRun));

    ThrowAt(0);
    ThrowAt(0);
    // Three figures have paid, but the boss as a whole is reported once.
    EXPECT_THAT(ReportsOf(boss), ElementsAre(PieceMoney));
    EXPECT_EQ(MoneyEarned(), 3 * PieceMoney);
}

TEST_F(StackBossTest, AHitBeforeItsFirstFrameHaltsItOnlyForAMoment) {
    EnemyBaseController& boss = Spawn(EnemyType::StackBossEnemy, 0, 20);
    // Read before any frame has run. A boss that took its pace from speed in its first frame would
    // remember the zero left by the hit and stay halted.
    const float pace = boss.speed;
    Hit(boss, SkillType::Fire);
    EXPECT_EQ(boss.speed, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(boss.speed, pace);
}

TEST_F(StackBossTest, FireBurnsTwoFiguresWhichGoAfterItHasDied) {
    const auto boss = StackOf(2);
    Hit(*boss, SkillType::Fire);
    EXPECT_THAT(ReportsOf(boss), ElementsAre(PieceMoney));
    RunSeconds(2.5f);
    // Burnt figures outlast the boss: both remain at 2.5 seconds and are gone by 3.2.
    EXPECT_THAT(Named("Figure"), SizeIs(2));
    RunSeconds(0.7f);
    EXPECT_THAT(Named("Figure"), IsEmpty());
    EXPECT_EQ(MoneyEarned(), 0);
}

TEST_F(StackBossTest, AtTheBaseEachFigureKicksOnceAndFireTakesNone) {
    const auto boss = StackOf(3);
    const float z = boss->Position().z;
    boss->OnBaseInteract();
    Hit(*boss, SkillType::Fire);

    RunSeconds(1.9f);
    EXPECT_EQ(StrikesBy(EventMessageType::stack_enemy), 2);
    RunSeconds(1);
    EXPECT_EQ(StrikesBy(EventMessageType::stack_enemy), 3);
    EXPECT_THAT(ReportsOf(boss), SizeIs(1));
    EXPECT_NEAR(boss->Position().z, z - 0.3f, 1e-3f);
    EXPECT_THAT(Named("Figure"), IsEmpty());
}

TEST_F(StackBossTest, ALastKickThatFellsTheBaseDoesNotWinTheWave) {
    const auto boss = StackOf(1);
    // The last figure's only kick takes all of the base's health, so the boss and the base fall
    // together.
    boss->baseDamageValue = BaseController::FullHealth;
    LetWaveEnd();
    boss->OnBaseInteract();
    ASSERT_TRUE(RunUntil([&] { return !boss; }));
    EXPECT_THAT(strikes, SizeIs(1));
    EXPECT_TRUE(GameManager::Instance().ExecuteGame());
}

// Halted by a hit, or turned aside, it walks on at its own pace toward its path once the wave has ended.
TEST_F(StackBossTest, AWinOrAFailureSetsItWalkingTowardItsPathAgain) {
    for (Event<>* end : {&GameManager::Instance().GameWin, &GameManager::Instance().GameFail}) {
        const auto boss = StackOf(3);
        const float pace = boss->speed;
        // With a pace of zero the comparison below would prove nothing.
        ASSERT_GT(pace, 0);
        boss->setLookAt = false;
        boss->speed = 0;
        end->Raise();
        EXPECT_TRUE(boss->setLookAt);
        EXPECT_EQ(boss->speed, pace);
        // Clears the field before the second event gets its own stack.
        boss->LeaveField();
    }
}

TEST_F(StackBossTest, ItStopsKickingWhenTheWaveIsLost) {
    StackOf(3)->OnBaseInteract();
    RunSeconds(0.7f);
    GameManager::Instance().GameFail.Raise();
    // Long enough for the second kick, which otherwise lands within 1.9 seconds of reaching the
    // base.
    RunSeconds(2);
    EXPECT_THAT(strikes, SizeIs(1));
}

}  // namespace
