/*
 * Tests what bosses share, using a minimal boss and a minimal prop in place of real ones: health
 * and its bar, pay, event handlers, the jump back from the base, and the debris and landing points
 * that go with them. Each boss is built from a template registered on the spot, so a test picks
 * its health and speed, and then spears or skills are applied. Money, experience orbs, ragdolls
 * and strikes on the base are the outcomes compared.
 */
#include "enemies/bosses/BossEnemyBase.h"
#include "enemies/bosses/BossProp.h"
#include "enemies/bosses/EnemyHealthBar.h"
#include "enemies/bosses/Landing.h"
#include "enemies/core/Debris.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Image.h"
#include "support/EnemyTest.h"

namespace {

/// A boss with nothing of its own but a jump back.
class PlainBoss : public BossEnemyBase {
public:
    using BossEnemyBase::HaltAndFaceBase;
    using BossEnemyBase::skillPerforming;

    // The base class handles the arrival first, then the attack starts, then the jump. The next
    // destination is chosen in the jump's callback, so it is picked from where the boss has
    // landed.
    void OnBaseInteract() override {
        BossEnemyBase::OnBaseInteract();
        BeginBaseAttack(AnimationType::NormalAttack);
        JumpBackBy(8, [this] { SetDestinationPointToClosest(); });
    }
};

class BossEnemyBaseTest : public EnemyTest {
protected:
    Ref<PlainBoss> Boss(int health, float speed = 0) {
        // Health and speed are captured by value because the builder belongs to a template and
        // runs when that is instantiated. Each call registers the name anew with its own values.
        Templates::Register("PlainBoss", [=](SceneObject& root) {
            PlainBoss& boss = root.AddComponent<PlainBoss>();
            boss.health = health;
            boss.speed = speed;
            root.AddComponent<CapsuleCollider>(0.8f, 3.f, Vec3(0, 1.5f, 0));
            boss.enemyHealthBar = root.AddChild("Bar").AddComponent<EnemyHealthBar>();
            boss.enemyHealthBar->healthBarFillImage = boss.enemyHealthBar->Object().AddComponent<Image>();
        });
        const auto boss =
            Instantiate({"PlainBoss"}, {.position = Vec3(0, 0.5f, 7)}).GetComponent<PlainBoss>();
        boss->Init(nullptr);
        RunSeconds(0.4f);
        return boss;
    }
};

TEST_F(BossEnemyBaseTest, TheSpearBouncesOffUntilTheLastHit) {
    const auto boss = Boss(3);

    ThrowAndWait();
    ThrowAndWait();
    EXPECT_EQ(boss->health, 1);
    // Three health give two bounces. The third throw kills, and the spear does not bounce off a
    // dead boss, so the count stays at 2.
    EXPECT_EQ(spearBounces, 2);
    RunSeconds(1);
    // One of three health is left, so the bar ends at a third. The second before this lets the
    // fill get there.
    EXPECT_NEAR(boss->enemyHealthBar->healthBarFillImage->FillAmount(), 1 / 3.f, 0.01f);
    EXPECT_THAT(boss->enemyHealthBar->GetTransform().Forward(), IsNear(Axis::Back));

    ThrowAndWait();
    EXPECT_FALSE(boss);
    EXPECT_EQ(spearBounces, 2);
    EXPECT_EQ(MoneyEarned(), 20);
    EXPECT_EQ(ExperienceOrbs(), 0);
}

TEST_F(BossEnemyBaseTest, SkillsCostOneHealthAndFireTwoAndADeathByEitherPaysNothing) {
    struct Case {
        SkillType skill;
        int health, left, orbs;
    };
    int orbs = 0;
    // Fire costs two: 3 leaves 1, and 2 leaves 0. At health 1 it also kills, and this is the one
    // row that yields an experience orb.
    for (const Case& test :
         {Case{SkillType::Orb, 2, 1, 0}, Case{SkillType::Orb, 1, 0, 0}, Case{SkillType::Lightning, 1, 0, 0},
          Case{SkillType::Fire, 3, 1, 0}, Case{SkillType::Fire, 2, 0, 0}, Case{SkillType::Fire, 1, 0, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << "skill " << static_cast<int>(test.skill) << " at health " << test.health);
        const auto boss = Boss(test.health);

        Hit(*boss, test.skill);
        RunFrames();
        EXPECT_EQ(boss ? boss->health : 0, test.left);
        // The comparison counts as 1 or 0, so one ragdoll is wanted for a death and none for a
        // survivor. Unlike the orbs, this is no running total.
        EXPECT_EQ(RagdollCount(), test.left == 0);
        // Removes a survivor, so that the next row starts without enemies.
        if (boss) boss->OnRevive();

        EXPECT_TRUE(ActionManager::Enemies().empty());
        EXPECT_EQ(ExperienceOrbs(), orbs += test.orbs);
    }
    EXPECT_EQ(MoneyEarned(), 0);
}

TEST_F(BossEnemyBaseTest, ItsHubHandlersAreAttachedOnceAndGoWithIt) {
    // Counted before the boss exists, so handlers attached by others do not matter. Two visits to
    // the base may add just one, and the boss's death must take it away again.
    const int others = ActionManager::OnEnemyHitBase.HandlerCount();
    const auto boss = Boss(5);

    boss->OnBaseInteract();
    boss->OnBaseInteract();
    EXPECT_EQ(ActionManager::OnEnemyHitBase.HandlerCount(), others + 1);

    boss->OnRevive();
    RunFrames();
    EXPECT_EQ(ActionManager::OnEnemyHitBase.HandlerCount(), others);
}

TEST_F(BossEnemyBaseTest, ReachingTheBaseInMidSkillItJumpsBackAndWalksOn) {
    const auto boss = Boss(5, 2);
    // Puts the boss in the middle of a skill, halted. The jump back must clear that state and
    // restore the speed of 2.
    boss->HaltAndFaceBase(AnimationType::GolemStoneThrow);
    const float z = boss->Position().z;

    boss->OnBaseInteract();
    ASSERT_TRUE(RunUntil([&] { return !boss->baseEntered; }, 1));

    // Measured as soon as the visit ends. At speed 2 a later look would find the boss already
    // walking away from its landing point.
    EXPECT_NEAR(boss->Position().z, z + 8, 0.01f);
    EXPECT_FALSE(boss->skillPerforming);
    EXPECT_EQ(boss->speed, 2);
}

// Counts its breaks instead of vanishing, so one object can be activated and broken repeatedly.
class Pebble : public BossProp {
public:
    using BossProp::Activate;

    int breaks = 0;

private:
    EventMessageType DamageSource() const override { return EventMessageType::golem_stone; }
    void Break() override { ++breaks; }
};

TEST_F(BossEnemyBaseTest, APropAnswersOnlyWhileActiveAndBreaksOnce) {
    const Ref<Pebble> pebble = SceneObject::Create("Pebble").AddComponent<Pebble>();
    pebble->baseDamage = 3;
    int bounces = 0;
    pebble->OnBaseInteract();
    EXPECT_EQ(pebble->breaks, 0);

    pebble->Activate();
    pebble->OnBaseInteract();
    // The strike on the base has already used the prop up, so neither this spear nor the death
    // after it may do anything until the next activation.
    pebble->OnInteract([&] { ++bounces; });
    pebble->OnRevive();
    EXPECT_EQ(pebble->breaks, 1);

    pebble->Activate();
    pebble->OnInteract([&] { ++bounces; });
    EXPECT_EQ(bounces, 1);
    // One strike in all: the call before activation gave none, and the second break came from the
    // spear.
    EXPECT_THAT(strikes, testing::ElementsAre(Strike{EventMessageType::golem_stone, 3}));

    ActionManager::OnWaveCompleted.Raise();
    RunFrames();
    EXPECT_FALSE(pebble);
}

TEST_F(BossEnemyBaseTest, DebrisFliesAndGoesAfterItsOwnerHasGone) {
    const Ref<SceneObject> whole = SceneObject::Create("Rock");
    const Ref<SceneObject> piece = whole->AddChild("Chip", {0, 2, 10});

    Debris::Burst(*whole, 5, 1, Debris::Fade{.seconds = 0.5f, .delay = 0.6f});
    RunSeconds(0.3f);
    EXPECT_FALSE(whole);
    ASSERT_TRUE(piece);
    EXPECT_GT(piece->GetTransform().Position().y, 2.5f);

    // The fade starts after 0.6 seconds and takes 0.5, so the chip is gone at 1.1; the two waits
    // reach 1.2.
    RunSeconds(0.9f);
    EXPECT_FALSE(piece);
}

TEST_F(BossEnemyBaseTest, WhatIsSummonedLandsOnTheRoadAndClearOfTheBase) {
    for (int i = 0; i < 100; ++i) {
        const Vec3 point = Landing::Around({3, 2, 5.5f}, 2);
        // Points up to 2 units around x = 3 and z = 5.5 could reach x = 5 or z = 3.5, so the
        // limits of 3.25 and 5 do come into play. A hundred draws are checked since the points
        // vary.
        ASSERT_LE(point.x, 3.25f);
        ASSERT_GE(point.z, 5);
        ASSERT_LE(Distance(point, {3, Landing::RoadHeight, 5.5f}), 2.001f);
    }
    // Only the height is replaced here; x and z pass through even far off the road.
    EXPECT_THAT(Landing::OnGround({500, 9, 500}), IsNear({500, Landing::RoadHeight, 500}));
}

}  // namespace
