/*
 * Puts a golem boss into a running scene and follows the stones it rolls at the base. A test
 * spawns the golem, adjusts speeds or cooldowns on the live objects, lets game time pass and then
 * reads the recorded strikes, the golem's health or the stones present. A reference turns false
 * once its object has gone, yet its fields can still be read, and several checks rely on that.
 */
#include "enemies/golem/Golem.h"
#include "enemies/golem/RollingStone.h"
#include "framework/game/GameManager.h"
#include "framework/types/EventMessageType.h"
#include "support/ThrowerTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

using GolemBossTest = ThrowerTest;

TEST_F(GolemBossTest, AGateStoneOutlivesItAndRollsStraightIntoTheBase) {
    Enter(EnemyType::GolemBoss)->LeaveField();
    const auto stone = Scene::FindFirst<RollingStone>();
    ASSERT_TRUE(stone);
    // The speed check below averages over two seconds and allows 15 percent, so 2.6 passes between
    // 2.21 and 2.99 units per second.
    stone->stoneSpeed = 2.6f;
    RunSeconds(1);
    const Vec3 start = stone->GetTransform().Position();
    RunSeconds(2);
    const Vec3 later = stone->GetTransform().Position();
    EXPECT_THAT(later, IsNear({start.x, 1.25f, later.z}, 0.05f));
    // The road's friction takes a little off its speed.
    EXPECT_NEAR((start.z - later.z) / 2, stone->stoneSpeed, 0.15f * stone->stoneSpeed);

    ASSERT_TRUE(RunUntil([&] { return !stone; }));
    ASSERT_THAT(strikes, SizeIs(1));
    EXPECT_EQ(strikes[0].source, EventMessageType::golem_stone);
    // The stone has already ended here; its damage is read through the reference that now tests
    // false.
    EXPECT_EQ(strikes[0].damage, stone->baseDamage);
}

TEST_F(GolemBossTest, ItsStoneIsHarmlessInTheHandAndOnceThrownIsInReachAndStopsTheSpear) {
    const auto golem = Enter<Golem>(EnemyType::GolemBoss, -3, 10);
    const int health = golem->health;
    golem->speed = 0;
    // Equal bounds leave no spread, and 100 seconds keeps further spawned stones out of the way
    // while the one in the hand is tested.
    golem->stoneSpawnCooldownRange = {100, 100};
    Destroy(Named("RollingStone").at(0));
    ASSERT_TRUE(RunUntil([&] { return bool(HeldBy(*golem)); }));
    const auto stone = HeldBy(*golem)->GetComponent<RollingStone>();
    stone->stoneSpeed = 2.6f;
    stone->OnInteract([] { ADD_FAILURE() << "It stopped the spear"; });
    // Called by hand while the golem still holds the stone, so a strike recorded here would mean
    // that a held stone can hurt the base.
    stone->OnBaseInteract();
    EXPECT_THAT(strikes, IsEmpty());

    ASSERT_TRUE(RunUntil([&] { return stone->GetTransform().Position().z < 7; }));
    EXPECT_GE(stone->GetTransform().Position().x, -3.26f);
    // Aimed at the stone's own x with the golem farther up the road, so unchanged golem health
    // shows that the spear ended at the stone.
    ThrowAt(stone->GetTransform().Position().x);
    EXPECT_FALSE(stone);
    EXPECT_EQ(golem->health, health);
    EXPECT_THAT(strikes, IsEmpty());
}

TEST_F(GolemBossTest, AfterAJumpBackItThrowsAtOnceOrNotForLong) {
    constexpr int Golems = 12;
    int quick = 0;
    for (int i = 0; i < Golems; ++i) {
        const auto golem = Enter<Golem>(EnemyType::GolemBoss, 0, 1.5f);
        ASSERT_TRUE(RunUntil([&] { return golem->Position().z > 8 && !golem->baseEntered; }));
        golem->speed = 0;
        const auto throws = [&] { return bool(HeldBy(*golem)); };
        if (RunUntil(throws, 0.7f)) {
            ++quick;
        } else {
            // A golem that did not throw within 0.7 seconds must then hold back for more than its
            // whole default cooldown.
            EXPECT_FALSE(RunUntil(throws, golem->defaultSkillCooldown + 1));
        }
        golem->LeaveField();
    }
    // Both outcomes must turn up among the twelve golems; the test fails if they all behave alike.
    EXPECT_GT(quick, 0);
    EXPECT_LT(quick, Golems);
}

TEST_F(GolemBossTest, AFailureEndsItsStones) {
    const auto golem = Enter<Golem>(EnemyType::GolemBoss);
    const auto first = Named("RollingStone");
    GameManager::Instance().GameFail.Raise();
    // Waits one second past the longer of the two cooldowns, so a stone still due after the
    // failure would have shown up in the list.
    RunSeconds(std::max(golem->stoneSpawnCooldownRange.y, Cooldown) + 1);
    EXPECT_EQ(Named("RollingStone"), first);
}

}  // namespace
