/*
 * Follows a boss that halts at intervals to throw an egg, and the egg through its flight to
 * hatching or breaking. Worm and egg are watched through separate Refs because either may go
 * first. A brood must still come when the worm is killed, but not after a revive, a completed wave
 * or a failure.
 */
#include "enemies/ordinary/EnemyWormUnit.h"
#include "enemies/worm/EnemyWormBoss.h"
#include "enemies/worm/WormEgg.h"
#include "framework/game/GameManager.h"
#include "support/BossTest.h"

namespace {

class WormBossTest : public BossTest {
protected:
    void EnterWorm(float x = 0, float z = 20) {
        worm = Place<EnemyWormBoss>(EnemyType::WormBoss, x, z);
        // Set before Init, because the first wait already depends on it.
        worm->attackCooldown = 3;
        worm->wormUnitAmount = 3;
        worm->minZBound = 5;
        worm->Init(nullptr);  // Its first wait starts here.
        RunFrames();
    }

    Ref<WormEgg> AwaitEgg() {
        // Not an ASSERT, which can only be used in a function that returns void.
        EXPECT_TRUE(RunUntil([] { return bool(Scene::FindFirst<WormEgg>()); }));
        return Scene::FindFirst<WormEgg>();
    }

    static int UnitCount() { return std::ssize(Scene::FindAll<EnemyWormUnit>()); }

    Ref<EnemyWormBoss> worm;
};

TEST_F(WormBossTest, StopsToLayAfterOneCooldownAndThenAfterEveryTwo) {
    EnterWorm();
    // With a cooldown of 3 the checks fall at 2.9 and 3.1, then 5.8 later at 8.9 and 9.1, so the
    // stops come at 3 and 9.
    RunSeconds(worm->attackCooldown - 0.1f);
    for (int egg = 0; egg < 2; ++egg) {
        EXPECT_TRUE(Plays(*worm, AnimationType::WormBossWalk));
        EXPECT_GT(worm->speed, 0);
        RunSeconds(0.2f);
        EXPECT_TRUE(Plays(*worm, AnimationType::WormBossEggAttack));
        EXPECT_EQ(worm->speed, 0);
        RunSeconds(2 * worm->attackCooldown - 0.2f);
    }
}

TEST_F(WormBossTest, EggAndBroodLandWithinTheBounds) {
    EnterWorm(3, 6);
    // The worm stands at x 3, outside these bounds, so the egg has to land at the nearer one,
    // -0.5.
    worm->levelBounds = {-1, -0.5f};
    worm->wormUnitAmount = 12;
    worm->ThrowEgg();
    const auto egg = AwaitEgg();
    ASSERT_TRUE(RunUntil([&] { return !egg; }));
    // The Ref reads false by now but still gives the egg's last position.
    EXPECT_THAT(egg->GetTransform().Position(), IsNear({-0.5f, 0.5f, worm->minZBound}, 0.3f));

    RunSeconds(0.72f);
    ASSERT_EQ(UnitCount(), 12);
    for (const auto& unit : Scene::FindAll<EnemyWormUnit>()) {
        // Allows -1.1 to -0.4, the bounds with 0.1 to spare on either side.
        EXPECT_NEAR(unit->Position().x, -0.75f, 0.35f);
        EXPECT_GT(unit->Position().z, worm->minZBound - 0.1f);
    }
}

TEST_F(WormBossTest, AnEggInTheAirStillHatchesWhenItsMotherDies) {
    EnterWorm();
    const auto egg = AwaitEgg();
    worm->health = 1;
    Hit(*worm, SkillType::Orb);

    ASSERT_TRUE(RunUntil([&] { return !egg; }));
    EXPECT_FALSE(worm);
    EXPECT_EQ(UnitCount(), worm->wormUnitAmount);
    RunSeconds(1.5f);
    EXPECT_THAT(Named("Shell"), testing::IsEmpty());
    EXPECT_THAT(Named("WormEgg Broken"), testing::IsEmpty());
}

TEST_F(WormBossTest, AReviveBreaksEggsInTheAirAndOnTheGroundWithoutABrood) {
    EnterWorm();
    worm->ThrowEgg();
    // Lets the first egg reach the ground before the second is thrown.
    RunSeconds(1.2f);
    worm->ThrowEgg();
    RunFrames();
    ASSERT_EQ(Named("WormEgg").size(), 2u);

    worm->OnRevive();
    RunFrames();
    EXPECT_THAT(Named("WormEgg"), testing::IsEmpty());
    EXPECT_THAT(Named("Shell"), testing::Not(testing::IsEmpty()));
    RunSeconds(3);
    EXPECT_EQ(UnitCount(), 0);
}

TEST_F(WormBossTest, AnEggLeftOverGoesWithTheCompletedWave) {
    EnterWorm();
    const auto egg = AwaitEgg();
    bool hatched = false;
    LetWaveEnd();
    worm->health = 1;
    Hit(*worm, SkillType::Orb);

    EXPECT_TRUE(RunUntil([&] {
        // Checked at every step and kept, since a look after the egg has gone could miss units
        // that came and went.
        hatched |= UnitCount() > 0;
        return !egg;
    }));
    EXPECT_FALSE(hatched);
}

TEST_F(WormBossTest, AfterAFailureItWalksOnAndItsEggKeepsItsShell) {
    EnterWorm();
    const auto egg = AwaitEgg();
    // It is halted for the egg, so the speed checked below comes from the failure alone.
    ASSERT_EQ(worm->speed, 0);
    GameManager::Instance().GameFail.Raise();
    EXPECT_GT(worm->speed, 0);
    RunSeconds(3);
    EXPECT_TRUE(egg);
    EXPECT_EQ(UnitCount(), 0);
}

}  // namespace
