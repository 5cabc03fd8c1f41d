/*
 * Tests the pangolier boss, which curls into a ball, spins up, dashes at the base and bounces back
 * to walk again. The fixture brings a boss to the moment it has curled up, and from there a test
 * lets it roll, hits it, freezes it or throws a spear. Which of two meshes is active tells ball
 * from walker, and the recorded strikes show whether the dash arrived.
 */
#include "content/world/MapLayout.h"
#include "enemies/pangolier/PangolierController.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/render/effects/ParticleSystem.h"
#include "support/BossTest.h"

namespace {

class PangolierBossTest : public BossTest {
protected:
    void EnterAndCurlUp(float z, float x = 0) {
        boss = Place<PangolierController>(EnemyType::PangolierBoss, x, z);
        boss->skillCooldown = 0.5f;
        // The first roll comes after half a second, while the range of five seconds keeps the next
        // one away from the checks that follow.
        boss->skillCooldownRange = {5, 5};
        boss->rollAnimLoopLimit = 2;
        RunFrames();
        boss->speed = 0;
        ASSERT_TRUE(RunUntil([this] { return IsBall(); }));
    }

    // Both meshes are looked at, so a moment with both or neither shown does not count as a ball.
    bool IsBall() const { return boss->pangoMeshes[1]->IsActive() && !boss->pangoMeshes[0]->IsActive(); }
    // Needs speed too, so a boss that has uncurled but stands frozen is not walking.
    bool IsWalking() const { return !IsBall() && boss->speed > 0; }

    Ref<PangolierController> boss;
};

TEST_F(PangolierBossTest, ItSpinsUpDashesIntoTheBaseAndBouncesTenBack) {
    EnterAndCurlUp(GateZ);
    EXPECT_GT(boss->smokeParticle->emission.rateOverDistance, 0);
    RunSeconds(1);
    EXPECT_NEAR(boss->Position().z, GateZ, 0.05f) << "It spins up on the spot";

    float contactZ = 0;
    // Notes the position at the moment of the strike, since the bounce is measured from there and
    // has moved the boss by the time the loop ends.
    ActionManager::OnEnemyHitBase.Attach(boss.Get(),
                                         [&](EventMessageType, float) { contactZ = boss->Position().z; });
    ASSERT_TRUE(RunUntil([this] { return !strikes.empty(); }));
    ASSERT_TRUE(RunUntil([this] { return IsWalking(); }, 1));
    EXPECT_NEAR(boss->Position().z, contactZ + 10, 0.2f);
    EXPECT_EQ(boss->smokeParticle->emission.rateOverDistance, 0);
    EXPECT_EQ(StrikesBy(EventMessageType::pangolier_boss_enemy), 1);
}

TEST_F(PangolierBossTest, ItsDashReachesTheBaseFromWhereverAMapCanHaveAGate) {
    for (int column = 0; column < MapLayout::Columns; ++column) {
        const Vec3 gate = MapLayout::PositionOf({.row = 0, .column = column});
        EnterAndCurlUp(gate.z, gate.x);
        ASSERT_TRUE(RunUntil([this] { return IsWalking(); })) << "Column " << column;
        // Strikes add up over the columns, one for each boss so far.
        EXPECT_EQ(StrikesBy(EventMessageType::pangolier_boss_enemy), column + 1);
        EXPECT_TRUE(IsClearOfBase(*boss));
        // Takes this boss off the field so that the next column is tested with a single one.
        boss->LeaveField();
    }
}

TEST_F(PangolierBossTest, ASpearBouncesItNoFartherThanSixteenAndOnlyDuringTheRoll) {
    EnterAndCurlUp(9);
    const int health = boss->health;
    ThrowAt(0);
    ASSERT_TRUE(RunUntil([this] { return IsWalking(); }, 1));
    // Ten units back from 9, as after a bounce off the base, would end at 19; stopping near 16
    // shows the limit.
    EXPECT_NEAR(boss->Position().z, 16, 0.5f);

    boss->speed = 0;
    boss->GetTransform().SetPosition({0, 0.5f, 8});
    ThrowAt(0);
    // Out of the ball the spear still costs health, the second point in all, but no longer moves
    // the boss.
    EXPECT_FLOAT_EQ(boss->Position().z, 8);
    EXPECT_EQ(boss->health, health - 2);
    EXPECT_THAT(strikes, testing::IsEmpty());
}

TEST_F(PangolierBossTest, NeitherASkillNorAThawBreaksOffTheRoll) {
    EnterAndCurlUp(9);
    const int health = boss->health;
    Hit(*boss, SkillType::MaceHead);
    Hit(*boss, SkillType::Freeze);
    boss->FinishSkill(SkillType::Freeze);

    // Only the mace costs health; the freeze takes none, and the thaw must not give the rolling
    // ball a walking speed.
    EXPECT_EQ(boss->health, health - 1);
    EXPECT_EQ(boss->speed, 0);
    EXPECT_TRUE(RunUntil([this] { return !strikes.empty(); }, 4));
}

TEST_F(PangolierBossTest, FrozenItStandsAfterABounceUntilItThaws) {
    EnterAndCurlUp(9);
    Hit(*boss, SkillType::Freeze);
    ThrowAt(0);
    ASSERT_TRUE(RunUntil([this] { return !IsBall(); }, 1));
    // The bounce uncurls the boss but may not set it walking while frozen; only the thaw gives
    // back its speed.
    EXPECT_EQ(boss->speed, 0);
    boss->FinishSkill(SkillType::Freeze);
    EXPECT_TRUE(IsWalking());
}

}  // namespace
