/*
 * Throws spiked logs down the lane and checks whom they hit, where they stop and how they are used
 * again. A thrown log lands, rolls forward at y = 1, and becomes available when it bursts or
 * reaches the end of its roll. The next throw takes a free log before a new one is made.
 */
#include "skills/spikelog/SpikeLog.h"
#include "skills/spikelog/SpikeLogController.h"
#include "support/StandingSkillTest.h"

namespace {

class SpikeLogTest : public StandingSkillTest {
protected:
    // Throws at once, without waiting for the slot's cooldown, and asks for no completion.
    static void ThrowLog() { Scene::FindFirst<SpikeLogController>()->ActivateSkill({}); }
    static SpikeLog& Log(int index = 0) { return *Scene::FindAll<SpikeLog>(true).at(index); }
};

TEST_F(SpikeLogTest, BurstsOnItsLastEnemyAndSpendsNothingOnProps) {
    const Prop& prop = PlaceProp({0, 1, 6});
    const auto inLane = {&Dummy(0, 8), &Dummy(1, 10), &Dummy(-1, 12)};
    const EnemyBaseController& beside = Dummy(3, 9);
    const EnemyBaseController& beyond = Dummy(0, 14);
    GrantSkill(SkillType::SpikeLog).count = 3;

    RunSeconds(5);
    // The prop at z = 6 is hit but not counted, so the count of 3 lasts for the enemies at 8, 10
    // and 12, and the log bursts before the one at 14.
    EXPECT_EQ(prop.hits, 1);
    for (const EnemyBaseController* enemy : inLane) EXPECT_EQ(enemy->health, Tough - 1);
    EXPECT_EQ(beside.health, Tough);
    EXPECT_EQ(beyond.health, Tough);
    EXPECT_TRUE(Log().IsAvailable());
    EXPECT_FALSE(Log().Object().IsActive());
}

TEST_F(SpikeLogTest, RollsForwardOnItsAxleToTheEndOfTheField) {
    Buy(SkillType::SpikeLog);
    RunSeconds(1.2f);
    const Transform& model = *Log().model;
    const Quat before = model.Rotation();
    RunFrames();
    // The turn made in one frame tips the model's top towards +z, which is rolling forward; its
    // right axis stays put as the axle.
    EXPECT_GT((model.Rotation() * glm::inverse(before) * Axis::Up).z, 0.1f);
    EXPECT_THAT(model.Right(), IsNear(Axis::Right, 0.1f));

    ASSERT_TRUE(RunUntil([] { return Log().IsAvailable(); }));
    EXPECT_THAT(Log().GetTransform().Position(), IsNear({0, 1, 5 + Log().rollDistanceZ}, 0.1f));
}

TEST_F(SpikeLogTest, ReusesAFreeLogAndMakesOnlyNewOnesLonger) {
    SkillData& record = Buy(SkillType::SpikeLog);
    const float firstHeight = Log().col->height;
    record.value = 3;
    ThrowLog();
    EXPECT_NEAR(Log(1).col->height, 7.995f, 1e-3f);

    ASSERT_TRUE(RunUntil([] { return Log(1).IsAvailable(); }));
    ThrowLog();
    EXPECT_EQ(CountOf<SpikeLog>(true), 2);
    // Both logs are free by now, so the throw takes the first one, which keeps the length it was
    // made with.
    EXPECT_FALSE(Log().IsAvailable());
    EXPECT_EQ(Log().col->height, firstHeight);
}

TEST_F(SpikeLogTest, ABurstInTheAirDoesNotCutTheNextThrowShort) {
    Dummy(0, 4.6f);
    SkillData& record = GrantSkill(SkillType::SpikeLog);
    record.count = 1;
    ASSERT_TRUE(RunUntil([] { return CountOf<SpikeLog>(true) == 1 && Log().IsAvailable(); }));
    // A rolling log's centre is at y = 1, so this one burst while still in the air.
    ASSERT_GT(Log().GetTransform().Position().y, 1.05f);

    record.count = 3;
    ThrowLog();
    // Nothing of the burst throw may end this one early: past rollDoTime the log must still be
    // busy.
    RunSeconds(Log().rollDoTime + 0.5f);
    EXPECT_FALSE(Log().IsAvailable());
}

TEST_F(SpikeLogTest, AnUpgradeOutlastsARestart) {
    const float bought = Buy(SkillType::SpikeLog).value;
    const float upgraded = GrantSkill(SkillType::SpikeLog).value;
    EXPECT_GT(upgraded, bought);
    SaveAndRestart();
    ASSERT_TRUE(RunUntil([] { return CountOf<SpikeLog>() > 0; }, 15));
    EXPECT_FLOAT_EQ(Log().body->LocalScale().x, upgraded);
}

}  // namespace
