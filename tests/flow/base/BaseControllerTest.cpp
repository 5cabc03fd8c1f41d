/*
 * Exercises the base's health in a running game: how it is loaded, reduced, healed, stored and
 * brought back by a revive. Damage goes in through the same event that enemies raise, and results
 * are read from the health value, the bar's x scale, the hearts lying in the scene and the game
 * state. Saved values have to be set before the wave starts, as the first test does.
 */
#include "enemies/core/EnemyBaseController.h"
#include "flow/base/BaseController.h"
#include "flow/pickups/CollectableItem.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/render/Camera.h"
#include "support/GameTest.h"

namespace {

class BaseControllerTest : public GameTest {
protected:
    void Start() {
        StartEmptyWave();
        ActionManager::OnGameFail.Attach([this] { ++falls; });
    }

    static BaseController& Base() { return *BaseController::Instance(); }
    static float Bar() { return Base().healthBar->LocalScale().x; }
    static void Strike(float damage) {
        ActionManager::OnEnemyHitBase.Raise(EventMessageType::golem_stone, damage);
    }
    static std::size_t Hearts() { return Scene::FindAll<CollectableItem>().size(); }

    int falls = 0;
};

TEST_F(BaseControllerTest, HealthIsLoadedShieldedHealedAndStored) {
    PrefManager::SetBaseHealth(80);
    Start();
    EXPECT_FLOAT_EQ(Bar(), 0.8f);

    Base().ShieldSkill(std::make_shared<SkillData>(SkillData{.value = 30}));
    Strike(10);
    // The shield of 30 takes 30 percent off the strike: 80 - 10 * 0.7 = 73, and the heal of 2
    // makes 75. The bar needs the time that follows to slide there.
    Base().HealBase(2);
    RunSeconds(1.5f);
    EXPECT_NEAR(Bar(), 0.75f, 1e-3f);
    ActionManager::OnNextLevelCalled.Raise();
    EXPECT_FLOAT_EQ(PrefManager::GetBaseHealth(), 75);

    // 75 + 30 would pass the maximum, so the first round shows the cap at 100; its strike then
    // makes room for the full regeneration to fill.
    for (const int regen : {30, BaseController::FullRegen}) {
        Base().CollectableHeartRegen(regen);
        EXPECT_FLOAT_EQ(Base().Health(), 100);
        Strike(50);
    }
}

TEST_F(BaseControllerTest, AnEnemyThatArrivesStrikesAndTheCameraSettlesWhereItWas) {
    Start();
    const Vec3 cameraPlace = Camera::Main()->GetTransform().Position();
    Spawn(EnemyType::ChibiEnemy, 0, 1.3f);
    ASSERT_TRUE(RunUntil([] { return Base().Health() < 100; }));
    RunFrames();
    EXPECT_NE(Camera::Main()->GetTransform().Position(), cameraPlace);
    // Lands while the first shake is still running. The second shake must not take the displaced
    // position for its resting place, hence the exact comparison below.
    Strike(1);
    RunSeconds(0.2f);
    EXPECT_EQ(Camera::Main()->GetTransform().Position(), cameraPlace);
}

TEST_F(BaseControllerTest, OverkillFellsTheBaseOnceAndLeavesTheBarEmptyNotInsideOut) {
    Start();
    Strike(102);
    Strike(5);  // The revive offer has stopped the game.
    EXPECT_EQ(falls, 1);
    // 100 - 102 - 5 = -7: health itself may go below zero, and only the bar stops at 0.
    EXPECT_FLOAT_EQ(Base().Health(), -7);
    EXPECT_EQ(Bar(), 0);
}

TEST_F(BaseControllerTest, LowHealthPlacesOneHeartAWaveButNotInAnEarlyFirstWave) {
    Start();
    Strike(60);
    EXPECT_EQ(Hearts(), 0u);

    WinWave();
    Base().HealBase(2);
    // 40 + 2 - 1 = 41 is still too healthy for a heart. The next two strikes reach 40 and 39 and
    // yield one heart between them.
    Strike(1);
    EXPECT_EQ(Hearts(), 0u);
    Strike(1);
    Strike(1);
    EXPECT_EQ(Hearts(), 1u);
}

TEST_F(BaseControllerTest, AReviveClearsOnlyNearbyEnemiesAndOnlyAfterASecond) {
    Start();
    const Ref<EnemyBaseController> near = Spawn(EnemyType::ChibiEnemy, 0, 9);
    const Ref<EnemyBaseController> far = Spawn(EnemyType::ChibiEnemy, 0, 14);
    RunFrames(2);
    Strike(100);
    ActionManager::OnRevive.Raise();
    RunSeconds(0.9f);
    // A Ref turns false once its object is destroyed, so this reads as "not cleared yet".
    EXPECT_TRUE(near);
    EXPECT_EQ(GameManager::GameState(), GameState::GameStopped);

    RunSeconds(0.3f);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_EQ(Base().Health(), 100);
    EXPECT_EQ(GameManager::GameState(), GameState::GameContinue);
}

}  // namespace
