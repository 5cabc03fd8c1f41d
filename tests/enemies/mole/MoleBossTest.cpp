/*
 * Follows the mole boss through its cycle of travelling under ground, surfacing to throw dynamite
 * and diving again, and tests the sticks on their own as well. The fixture places a mole with
 * fixed cooldowns and no speed, so that it surfaces where it was put, or rolls a single stick
 * towards the base without any mole. Outcomes are read from the recorded strikes and reports and
 * from the mole's own fields, some of them after it has gone.
 */
#include "enemies/mole/DynamiteController.h"
#include "enemies/mole/MoleController.h"
#include "flow/map/LevelController.h"
#include "framework/game/GameManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/animation/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/effects/ParticleSystem.h"
#include "support/BossTest.h"

namespace {

class MoleBossTest : public BossTest {
protected:
    void EnterMole(float z = 9) {
        mole = Place<MoleController>(EnemyType::MoleBoss, 0, z);
        // Equal bounds make the time until it surfaces the same in each run.
        mole->skillCooldownRange = {3, 3};
        mole->idleLoopCount = 2;
        RunFrames();
        // Zeroed only after the first frames, so that a speed set during them is overwritten and
        // the mole stays at its z.
        mole->speed = 0;
    }

    void AwaitSurfacing() {
        ASSERT_TRUE(RunUntil([this] { return !mole->IsUnderGround(); }));
    }

    // Puts a stick at the given z and rolls it towards a point one unit lower in z, which is the
    // direction of the base for a positive z.
    static Ref<DynamiteController> RollStick(float z) {
        auto& stick = GameManager::Instance().PrefabManager().GetDynamite({0, 0.7f, z}, {});
        stick.Roll({0, 0.7f, z - 1});
        return stick;
    }

    Ref<MoleController> mole;
};

TEST_F(MoleBossTest, SniffsBeforeEachThrowAndThenDives) {
    EnterMole(20);
    mole->throwObjectCount = 3;
    mole->idleLoopCount = 2;
    std::string acts;
    Animator& clips = mole->AnimatorController()->Animator();
    // Each clip event appends a letter, so the string records the order of sniffs and throws as
    // well as their number.
    clips.OnClipEvent("SniffLoopCompleted", mole.Get(), [&] { acts += "s"; });
    clips.OnClipEvent("MoleThrowObject", mole.Get(), [&] { acts += "T"; });

    AwaitSurfacing();
    RunSeconds(1.1f);
    EXPECT_NEAR(mole->groundBulge->BlendShapeWeight(0), 0, 0.01f);
    ASSERT_TRUE(RunUntil([this] { return mole->IsUnderGround(); }));
    // Two idle loops before each of three throws give "ssT" three times over.
    EXPECT_EQ(acts, "ssTssTssT");
    // The fixture had set the speed to zero, so a positive value shows that the dive set the mole
    // moving again.
    EXPECT_GT(mole->speed, 0);

    AwaitSurfacing();
    EXPECT_EQ(mole->mesh->GetTransform().LocalPosition().y, 0) << "It comes up as high as before";
    EXPECT_TRUE(RunUntil([this] { return StrikesBy(EventMessageType::dynamite) == 3; }, 1));
}

TEST_F(MoleBossTest, ItHoldsItsMoundsSmokeAndNeverSwitchesIt) {
    EnterMole(20);
    ASSERT_TRUE(mole->smokeParticle);
    ASSERT_EQ(mole->smokeEmission, &mole->smokeParticle->emission);
    // Taken before the mole first surfaces and compared after it has dived again, so a switch that
    // was not undone would show.
    const float perUnit = mole->smokeEmission->rateOverDistance;
    EXPECT_GT(perUnit, 0) << "The mound kicks up earth as it goes";
    AwaitSurfacing();
    ASSERT_TRUE(RunUntil([this] { return mole->IsUnderGround(); }));
    EXPECT_EQ(mole->smokeEmission->rateOverDistance, perUnit);
}

TEST_F(MoleBossTest, UnderGroundOnlyLightningPoisonAndArrowsHurtIt) {
    using enum SkillType;
    EnterMole();
    const int health = mole->health;
    // Six skills and then a spear must leave the health untouched; the three skills further down
    // must cost one each.
    for (const SkillType skill : {Minion, SpikeLog, Orb, MaceHead, Bomb, Fire}) Hit(*mole, skill);
    ThrowAt(0);
    EXPECT_EQ(mole->health, health);

    for (const SkillType skill : {Lightning, Posion, ArrowRain}) Hit(*mole, skill);
    // The loss is read only after a short wait because lightning and poison do not act at once.
    RunSeconds(0.2f);
    ASSERT_TRUE(mole->IsUnderGround());
    EXPECT_EQ(mole->health, health - 3);
}

TEST_F(MoleBossTest, ASpearSetsOffAStickHarmlesslyAndFliesOnIntoTheMole) {
    EnterMole(11);
    AwaitSurfacing();
    const int health = mole->health;
    // The stick lies at z 9, in front of the mole at 11, so a spear thrown along x 0 meets the
    // stick first and must still take one health from the mole.
    const auto stick = RollStick(9);
    ThrowAt(0);
    EXPECT_FALSE(stick);
    EXPECT_THAT(strikes, testing::IsEmpty());
    EXPECT_EQ(mole->health, health - 1);
}

TEST_F(MoleBossTest, AStickStrikesTheBaseOnce) {
    const auto stick = RollStick(5);
    RunSeconds(2);
    EXPECT_FALSE(stick);
    ASSERT_EQ(StrikesBy(EventMessageType::dynamite), 1);
    EXPECT_EQ(strikes[0].damage, stick->baseDamage);
}

TEST_F(MoleBossTest, AStickThatMissedTheBaseGoesWithTheCompletedWave) {
    // Starts at z -4, already past the base, and rolls farther away, so it has nothing to strike
    // and is still there after seven seconds.
    const auto stick = RollStick(-4);
    RunSeconds(7);
    ASSERT_TRUE(stick);
    WinWave();
    EXPECT_FALSE(stick);
}

// `MapLayout` accepts only roads that end as this map's do.
TEST_F(MoleBossTest, FromEveryGateItPassesUnderTheBaseAndLeavesUnpaid) {
    for (const auto& gate : Map().SpawnGates()) {
        const Vec3 start = gate->GetTransform().Position();
        mole = Place<MoleController>(EnemyType::MoleBoss, start.x, start.z);
        // A cooldown of 100 seconds outlasts the 30 allowed for the trip, so the mole stays under
        // ground all the way.
        mole->skillCooldownRange = {100, 100};
        mole->speed = 20;
        // Cleared for each gate so that the single report below belongs to this mole.
        reports.clear();
        ASSERT_TRUE(RunUntil([this] { return !mole; }, 30));
        EXPECT_LT(mole->Position().z, -1);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(reports[0].money, 0);
    }
    EXPECT_THAT(strikes, testing::IsEmpty());
}

TEST_F(MoleBossTest, AReviveKillsItUnderGroundAndItsMoundCavesIn) {
    EnterMole();
    mole->OnRevive();
    RunFrames();
    EXPECT_FALSE(mole);
    // The mound is an object that outlives its mole: it is still there a few frames after the
    // death and must be gone 1.1 seconds later.
    EXPECT_TRUE(mole->groundBulge);
    RunSeconds(1.1f);
    EXPECT_FALSE(mole->groundBulge);
}

}  // namespace
