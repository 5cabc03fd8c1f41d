/*
 * Follows the falling spears from their creation to their removal. One test checks the spread and
 * clearing of misses, another a spear that hits. The rest cover upgrades across a restart and the
 * older straight spear. The controller is looked up in the scene on each use, so the lookup still
 * works after a restart.
 */
#include "skills/arrowrain/ArrowRainSkillController.h"
#include "skills/arrowrain/FeverSpear.h"
#include "support/StandingSkillTest.h"

namespace {

class ArrowRainTest : public StandingSkillTest {
protected:
    static ArrowRainSkillController& Rain() { return *Scene::FindFirst<ArrowRainSkillController>(); }
};

TEST_F(ArrowRainTest, SpreadsItsSpearsEvenlyAndClearsAwayTheMisses) {
    const SkillData& record = Buy(SkillType::ArrowRain);
    const auto spears = Scene::FindAll<FeverSpear>();
    ASSERT_EQ(std::ssize(spears), record.count);

    RunSeconds(1.8f);
    const float left = Rain().localLimits[0]->Position().x;
    // The outer spears land on the limits themselves, so five spears would leave four gaps. The
    // record must hold at least two spears for this division.
    const float gap = (Rain().localLimits[1]->Position().x - left) / (record.count - 1);
    for (int i = 0; i < record.count; ++i) {
        const Vec3 landed = spears[i]->GetTransform().LocalPosition();
        EXPECT_NEAR(landed.x, left + gap * i, 1e-3f);
        EXPECT_NEAR(landed.y, -0.5f, 1e-3f);
        EXPECT_THAT(landed.z,
                    testing::AllOf(testing::Ge(Rain().RangeLimits.x), testing::Le(Rain().RangeLimits.y)));
        // A spear stuck in the ground must no longer hit anything.
        EXPECT_FALSE(spears[i]->GetComponent<Collider>()->IsEnabled());
    }
    RunSeconds(2.3f);
    EXPECT_EQ(CountOf<FeverSpear>(), 0);
}

TEST_F(ArrowRainTest, ASpearSticksInTheFirstEnemyThatAcceptsItAndGoesWithIt) {
    GrantSkill(SkillType::ArrowRain).count = 1;
    // Equal limits leave no choice of depth, so the single spear comes down at z 12, in the lane
    // of the left limit.
    Rain().RangeLimits = {12, 12};
    const float lane = Rain().localLimits[0]->Position().x;
    Spawn(EnemyType::ChibiEnemy, lane, 11).speed = 0;
    // Looked up before the dummy is created, so that the first enemy found is the one made immune.
    const Ref<EnemyBaseController> immune = Scene::FindFirst<EnemyBaseController>();
    MakeImmune(*immune, SkillType::ArrowRain);
    EnemyBaseController& target = Dummy(lane, 12);

    RunSeconds(4);
    EXPECT_TRUE(immune);
    EXPECT_EQ(target.health, Tough - 1);
    const Ref<FeverSpear> spear = target.GetComponentInChildren<FeverSpear>();
    ASSERT_TRUE(spear);
    // The spear became a child of its target, so destroying the target must remove it too.
    Destroy(target.Object());
    RunFrames();
    EXPECT_FALSE(spear);
}

TEST_F(ArrowRainTest, AnUpgradeAddsSpearsAndOutlastsARestart) {
    const int bought = Buy(SkillType::ArrowRain).count;
    const int upgraded = GrantSkill(SkillType::ArrowRain).count;
    EXPECT_GT(upgraded, bought);
    SaveAndRestart();
    ASSERT_TRUE(RunUntil([] { return CountOf<FeverSpear>() > 0; }));
    EXPECT_EQ(CountOf<FeverSpear>(), upgraded);
}

TEST_F(ArrowRainTest, TheStraightSpearFliesOffAndIsRemoved) {
    const Ref<FeverSpearOLD> spear = SceneObject::Create("Spear").AddComponent<FeverSpearOLD>();
    spear->Move(0.5f);
    ASSERT_TRUE(RunUntil([&] { return !spear; }, 11));
    EXPECT_THAT(spear->GetTransform().Position(), IsNear({0, 0, 150}));
}

}  // namespace
