/*
 * Follows the goblin king's barrels through flight, roll, hit and rest, and checks what each
 * ending leaves behind. SetUp keeps the king still at the gate and hands the tests his first
 * barrel, already thrown. A barrel is used again and again: IsAvailable() tells whether it rests,
 * and ActivateSkill sends it out. The tests steer it by its fields or through the king's death,
 * and then look at strikes, goblins and broken parts.
 */
#include "enemies/goblin/Barrel.h"
#include "enemies/goblin/BarrelController.h"
#include "enemies/goblin/GoblinBoss.h"
#include "enemies/ordinary/GoblinUnit.h"
#include "framework/game/GameManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/input/InputQueue.h"
#include "platform/tween/Tween.h"
#include "support/BossTest.h"

namespace {

class GoblinBossTest : public BossTest {
protected:
    /// The king stands still at the gate, so that only his barrels come.
    void SetUp() override {
        BossTest::SetUp();
        king = Place<GoblinBoss>(EnemyType::GoblinBoss, 0, GateZ);
        king->attackRate = 5;
        king->speed = 0;
        // If no barrel comes, this failure ends the set-up and GoogleTest skips the test's body,
        // so `barrel` is never used unset.
        ASSERT_TRUE(RunUntil([this] { return !king->barrels.empty(); }));
        barrel = king->barrels.front();
        barrel->goblinAmount = 3;
        barrel->rollDoTime = 5.5f;
    }

    // The barrel rolls towards lower z. The result is false if it does not get there in time.
    bool RollTo(float z) {
        return RunUntil([&] { return barrel->GetTransform().Position().z < z; });
    }

    Ref<GoblinBoss> king;
    Ref<Barrel> barrel;
};

TEST_F(GoblinBossTest, ABarrelLandsRollsIntoTheBaseAndIsThrownAgain) {
    const float x = barrel->GetTransform().Position().x;
    RunSeconds(0.76f);
    EXPECT_THAT(barrel->GetTransform().Position(), IsNear({x, 1.075f, barrel->startZPos - 5}, 0.1f));

    ASSERT_TRUE(RunUntil([this] { return !strikes.empty(); }));
    EXPECT_EQ(strikes[0].source, EventMessageType::goblin_barrer);
    EXPECT_EQ(strikes[0].damage, barrel->baseDamage);
    EXPECT_TRUE(barrel->IsAvailable());
    // A barrel that reaches the base spends itself on the strike and lets no goblins out.
    EXPECT_THAT(Scene::FindAll<GoblinUnit>(), testing::IsEmpty());

    EXPECT_TRUE(RunUntil([this] { return !barrel->IsAvailable(); }));
}

TEST_F(GoblinBossTest, TheSpearBouncesOffABarrelAndLetsGoblinsOutWithinTheField) {
    ASSERT_TRUE(RollTo(6));
    // A large crowd, so that goblins leaping far to the side would show up outside the field.
    barrel->goblinAmount = 20;
    ThrowAt(barrel->GetTransform().Position().x);
    EXPECT_EQ(spearBounces, 1);

    const auto goblins = Scene::FindAll<GoblinUnit>();
    ASSERT_EQ(goblins.size(), 20u);
    // Positions are compared only once the first goblin walks, when its leap out of the barrel is
    // over.
    ASSERT_TRUE(RunUntil([&] { return Plays(*goblins[0], AnimationType::GoblinUnitWalk); }));
    for (const auto& goblin : goblins) {
        EXPECT_GE(goblin->Position().z, 5);
        EXPECT_LE(std::abs(goblin->Position().x), barrel->mapClamp.y + 1e-3f);
    }
    EXPECT_THAT(strikes, testing::IsEmpty());
}

TEST_F(GoblinBossTest, ARestingBarrelIsStillAndDeaf) {
    // In flight, in its wobble and in a bounce.
    for (const float secondsOut : {0.3f, 0.8f, 1.1f}) {
        barrel->ActivateSkill(king->modelBounceAmount, king->modelDoTime);
        RunSeconds(secondsOut);
        barrel->OnRevive();
        const Mat4 pose = barrel->model->WorldMatrix();
        RunSeconds(0.5f);
        EXPECT_FALSE(Tween::IsTweening(barrel->MotionId()));
        EXPECT_EQ(barrel->model->WorldMatrix(), pose);
    }
    barrel->OnInteract([] { ADD_FAILURE() << "The spear bounced"; });
    barrel->OnBaseInteract();
    EXPECT_THAT(strikes, testing::IsEmpty());
    EXPECT_THAT(Scene::FindAll<GoblinUnit>(), testing::IsEmpty());

    barrel->ActivateSkill(king->modelBounceAmount, king->modelDoTime);
    // A new throw has to start with the model at its origin, wherever the interrupted bounce had
    // left it.
    EXPECT_THAT(barrel->model->LocalPosition(), IsNear({}));
}

// The roll is cut to 2 units in 1 second, so it ends before the base. The barrel goes back to rest
// without breaking and without a strike.
TEST_F(GoblinBossTest, AShortRollEndsSilently) {
    barrel->rollDistanceZ = 2;
    barrel->rollDoTime = 1;
    ASSERT_TRUE(RunUntil([this] { return barrel->IsAvailable(); }, 2));
    EXPECT_THAT(Named("Barrel part"), testing::IsEmpty());
    EXPECT_THAT(strikes, testing::IsEmpty());
}

TEST_F(GoblinBossTest, AKillingSkillBreaksHisBarrelsAndTheirRemainsGo) {
    ASSERT_TRUE(RollTo(12));
    // With 2 health the first Orb only wounds him and the barrel stays in use. The second kills
    // him and breaks it.
    king->health = 2;
    Hit(*king, SkillType::Orb);
    EXPECT_FALSE(barrel->IsAvailable());
    Hit(*king, SkillType::Orb);
    RunFrames();

    EXPECT_TRUE(barrel->IsAvailable());
    EXPECT_THAT(Scene::FindAll<GoblinUnit>(), testing::IsEmpty());
    EXPECT_THAT(Named("Barrel part"), testing::Not(testing::IsEmpty()));
    // The loose parts lie about for a while, but the object of this name must be gone already.
    // After 1.6 seconds the parts have to be gone too.
    EXPECT_THAT(Named("ShatteredBarrel"), testing::IsEmpty());
    RunSeconds(1.6f);
    EXPECT_THAT(Named("Barrel part"), testing::IsEmpty());
}

// Unlike a death by Orb, one by Fire leaves the barrel rolling, and it still strikes the base
// once.
TEST_F(GoblinBossTest, BarrelsRollOnWhenHeBurns) {
    king->health = 2;
    Hit(*king, SkillType::Fire);
    RunFrames();
    EXPECT_FALSE(king);
    EXPECT_TRUE(RunUntil([this] { return StrikesBy(EventMessageType::goblin_barrer) == 1; }));
}

TEST_F(GoblinBossTest, ABarrelBrokenAfterTheWinLetsNoGoblinsIntoTheNextWave) {
    GameManager::Instance().GameWin.Raise();
    // Called directly with an empty callback, as no spear takes part. The barrel goes to rest as
    // usual, but without goblins.
    barrel->OnInteract({});
    EXPECT_TRUE(barrel->IsAvailable());
    EXPECT_THAT(Scene::FindAll<GoblinUnit>(), testing::IsEmpty());
}

TEST_F(GoblinBossTest, TheTestThrowerAnswersItsKey) {
    auto& thrower = SceneObject::Create("Thrower").AddComponent<BarrelController>();
    // The new component has no prefab of its own, so it borrows the king's.
    thrower.barrelPrefab = king->barrelPrefab;
    InputQueue::SetKey(KeyCode::Z, true);
    RunFrames(3);
    // The key is still down after three frames, yet only one barrel has been made.
    ASSERT_EQ(thrower.barrels.size(), 1u);
    EXPECT_EQ(thrower.barrels[0]->GetTransform().Parent(), &thrower.GetTransform());
    EXPECT_FALSE(thrower.barrels[0]->IsAvailable());
}

}  // namespace
