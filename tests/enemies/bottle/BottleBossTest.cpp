/*
 * Follows a thrown bottle from the boss's hand to the bombs that it releases, and checks when none
 * may come. Most tests start with a bottle in flight, then let it land, remove the boss or fail
 * the game, and count objects by name. The last one moves the boss across its lower z bound
 * instead.
 */
#include "enemies/bottle/HeimerdingerBoss.h"
#include "framework/game/GameManager.h"
#include "framework/types/EventMessageType.h"
#include "support/ThrowerTest.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;

class BottleBossTest : public ThrowerTest {
protected:
    Ref<HeimerdingerBoss> WithBottleInTheAir() {
        const auto boss = Enter<HeimerdingerBoss>(EnemyType::HeimerdingerBoss);
        // EXPECT, because ASSERT cannot be used in a function that returns a value. The bottle is
        // in the air once it exists and the boss no longer holds it.
        EXPECT_TRUE(RunUntil([&] { return !Named("MagicBottle").empty() && !HeldBy(*boss); }));
        return boss;
    }
};

TEST_F(BottleBossTest, ABottleLandsAheadAndSendsItsBombs) {
    const auto boss = WithBottleInTheAir();
    const float z = boss->Position().z;
    // Puts off the next throw, so that the single landing found below is that of this bottle.
    boss->skillCooldown = 100;
    boss->stoneSpawnCooldownRange = {1, 1};
    RunSeconds(1.1f);
    EXPECT_THAT(Named("MagicBottle"), IsEmpty());
    ASSERT_THAT(Named("HDMagicBomb"), SizeIs(1));
    const Vec3 landing = Named("HDMagicBomb")[0]->GetTransform().Position();
    EXPECT_NEAR(landing.z, z - 1.5f, 0.5f);
    EXPECT_NEAR(landing.y, 0.5f, 0.01f);

    ASSERT_TRUE(RunUntil([] { return !Named("MagicBottleBomb").empty(); }));
    // The bombs must have been seen first, or this wait would be over before they came.
    ASSERT_TRUE(RunUntil([] { return Named("MagicBottleBomb").empty(); }, 60));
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
    const auto boss = Enter<HeimerdingerBoss>(EnemyType::HeimerdingerBoss, 0, 6);
    boss->speed = 0;
    boss->minZBound = 8;
    const auto throws = [&] { return bool(HeldBy(*boss)); };
    // Two full cooldowns at z 6, below the bound of 8, bring no throw. At 9 one must come, which
    // shows that only the place held it back.
    EXPECT_FALSE(RunUntil(throws, 2 * boss->defaultSkillCooldown));

    boss->GetTransform().SetPosition({0, 0.5f, boss->minZBound + 1});
    EXPECT_TRUE(RunUntil(throws, boss->defaultSkillCooldown + 1));
}

}  // namespace
