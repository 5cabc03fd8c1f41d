/*
 * Tests a slime boss that splits in two when hit, each half carrying one health less, until slimes
 * with one health die. The fixture holds a slime of four health in place and lists the health of
 * those still on the field. A test hits it, lets the halves hop and land, and then compares the
 * healths, positions, reports or base strikes.
 */
#include "enemies/slime/SlimyBoss.h"
#include "framework/hub/ActionManager.h"
#include "platform/physics/Collider.h"
#include "support/BossTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SlimyBossTest : public BossTest {
protected:
    Ref<SlimyBoss> Slime(float z = 9) {
        const auto slime = Place<SlimyBoss>(EnemyType::SlimyBoss, 0, z);
        // Both fields are set together before the first frames run, so that the slime starts from
        // the same four health in each.
        slime->health = slime->slimyHealth = 4;
        RunFrames();
        HoldInPlace(*slime);
        RunSeconds(0.4f);
        return slime;
    }

    /// Of every living slime, oldest first.
    static std::vector<int> Healths() {
        std::vector<int> healths;
        for (const auto& slime : Scene::FindAll<SlimyBoss>()) {
            // A slime that has left the field can still be found in the scene for a while, so it
            // is filtered out.
            if (!slime->HasLeftField()) healths.push_back(slime->health);
        }
        return healths;
    }
};

TEST_F(SlimyBossTest, TheSpearSplitsItIntoTwoSmallerSlimesOneOfWhichHopsBack) {
    const auto slime = Slime();
    const Vec3 spot = slime->Position();
    Throw();
    ASSERT_TRUE(RunUntil([&] { return slime->health < 4; }));
    ASSERT_THAT(Healths(), ElementsAre(3, 3));
    const auto half = Scene::FindAll<SlimyBoss>().back();
    // The new half cannot be touched during its hop; the collider coming back on marks the landing
    // that the next wait looks for.
    EXPECT_FALSE(half->myCollider->IsEnabled());
    RunFrames(2);
    EXPECT_TRUE(Plays(*half, AnimationType::SlimyHit));

    ASSERT_TRUE(RunUntil([&] { return half->myCollider->IsEnabled(); }));
    // The entry for the size after the first split. Both slimes must match it in scale and speed,
    // and the new one lands one blob distance behind the spot.
    const SlimyInfo& segment = slime->slimyInfo.at(2);
    EXPECT_THAT(slime->Position(), IsNear(spot));
    EXPECT_THAT(half->Position(), IsNear(spot + Axis::Forward * segment.blobDistance));
    for (const auto& each : {slime, half}) {
        EXPECT_THAT(each->GetTransform().LocalScale(), IsNear(segment.scale));
        EXPECT_EQ(each->speed, segment.speed);
        EXPECT_TRUE(each->CanInteractSpear());
    }
}

TEST_F(SlimyBossTest, ItTakesOneHitLessThanTwoToItsHealthAndEachSlimeReportsOnce) {
    const int health = Slime()->health;

    int hits = 0;
    for (; !Healths().empty(); ++hits) {
        Hit(*Scene::FindFirst<SlimyBoss>(), SkillType::Lightning);
        RunFrames();
    }
    // A slime of health n takes one hit plus all the hits of its two halves: 1, 3, 7 and then 15
    // for health 4, which is 2 to the fourth less 1. Seven of those hits split a slime, which
    // makes 8 slimes and 8 reports.
    EXPECT_EQ(hits, (1 << health) - 1);
    EXPECT_EQ(reports.size(), 1 << (health - 1));
}

TEST_F(SlimyBossTest, AFireContactHitsTwiceAndPoisonOnceAndNeitherAgain) {
    struct Case {
        SkillType skill;
        int health;
        std::vector<int> left;
    };
    using enum SkillType;
    // Fire on 4 first splits it into 3 and 3, then hits the original again for 2 and 2, so the
    // list, oldest first, is 2, 3, 2. On 2 the second hit kills the original and leaves the new 1.
    // The second contact must add nothing.
    for (const Case& each : {Case{Fire, 4, {2, 3, 2}}, Case{Fire, 2, {1}}, Case{Fire, 1, {}},
                             Case{Posion, 3, {2, 2}}, Case{Posion, 1, {}}}) {
        const auto slime = Slime();
        slime->health = each.health;
        for (int contact = 0; contact < 2; ++contact) {
            Hit(*slime, each.skill);
            RunSeconds(0.2f);
        }
        EXPECT_EQ(Healths(), each.left);
        // Clears the field, or slimes left from this case would show up in the next one's list.
        for (const auto& left : Scene::FindAll<SlimyBoss>()) left->OnRevive();
        EXPECT_THAT(Healths(), IsEmpty());
    }
}

TEST_F(SlimyBossTest, SlimesHitInTheAirLandOnTheRoadBehindThem) {
    const auto slime = Slime();
    // Facing left at x 3, its way back is towards a higher x.
    slime->GetTransform().SetPositionAndRotation({3, 0.5f, 9}, LookRotation(Axis::Left));
    Hit(*slime, SkillType::Orb);
    RunSeconds(0.2f);
    // The second hit comes 0.2 seconds after the first, while the slimes are still in the air;
    // they must nevertheless come down at road height.
    Hit(*slime, SkillType::Lightning);
    RunSeconds(0.6f);
    std::vector<float> xs;
    for (const auto& each : Scene::FindAll<SlimyBoss>()) {
        EXPECT_NEAR(each->Position().y, 0.5f, 1e-3f);
        xs.push_back(each->Position().x);
    }
    // The one hit hops in place, and each new one straight back the way it came, off the road if need be.
    EXPECT_THAT(xs, testing::Each(testing::Ge(3 - 1e-3f)));
    // At least one new slime has to land well behind the start, so hopping only in place does not
    // pass.
    EXPECT_THAT(xs, testing::Contains(testing::Gt(4)));
}

TEST_F(SlimyBossTest, ItBouncesBackFromTheBaseByFiveHops) {
    const auto slime = Slime();
    slime->GetTransform().SetPositionAndRotation({0, 0.5f, 1.9f}, LookRotation(Axis::Back));
    slime->speed = 0;
    slime->OnBaseInteract();
    const float start = slime->Position().z;
    ASSERT_TRUE(RunUntil([&] { return !slime->baseEntered; }));
    // The distance is five times the blob distance of the current size, so it changes with each
    // split.
    EXPECT_THAT(slime->Position(), IsNear({0, 0.5f, start + 5 * slime->activeSegment.blobDistance}, 1e-3f));
    EXPECT_TRUE(IsClearOfBase(*slime));
}

TEST_F(SlimyBossTest, LaterGenerationsStrikeWeakerAndKeepComingBack) {
    const auto slime = Slime(5);
    // Three hits bring the original from 4 to 1, the last generation, whose strike is worth a
    // quarter of the base damage.
    for (int split = 0; split < 3; ++split) Hit(*slime, SkillType::Orb);
    for (const auto& other : Scene::FindAll<SlimyBoss>()) {
        if (other != slime) other->OnRevive();
    }
    slime->SetDestinationPointToClosest();
    const int listeners = ActionManager::OnEnemyHitBase.HandlerCount();

    ASSERT_TRUE(RunUntil([&] { return strikes.size() == 3; }, 60));
    for (const Strike& strike : strikes) EXPECT_FLOAT_EQ(strike.damage, slime->baseDamageValue / 4);
    // Three strikes leave a single added handler, so returning to the base does not pile up one
    // for each visit.
    EXPECT_EQ(ActionManager::OnEnemyHitBase.HandlerCount(), listeners + 1);

    slime->OnRevive();
    RunFrames();
    // The slime's death has to remove its handler, or the event would keep calling for a slime
    // that has gone.
    EXPECT_EQ(ActionManager::OnEnemyHitBase.HandlerCount(), listeners);
}

}  // namespace
