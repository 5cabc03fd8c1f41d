#include "flow/map/ChildPoint.h"
#include "flow/map/EnvironmentItem.h"
#include "flow/map/LevelController.h"
#include "flow/pickups/CollectableItem.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/saves/PrefManager.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using MapTest = GameTest;

TEST_F(MapTest, AWonMapSinksAndTheNextRisesInItsPlace) {
    StartEmptyWave();
    const Ref<LevelController> first = Map();
    const Ref<EnvironmentItem> decoration = Scene::FindFirst<EnvironmentItem>();
    ASSERT_TRUE(decoration);
    std::vector<std::string> events;
    ActionManager::OnWaveCompleted.Attach([&] { events.push_back("completed"); });
    ActionManager::OnNextLevelCalled.Attach([&] { events.push_back("next"); });
    ActionManager::OnWaveStarted.Attach([&] { events.push_back("started"); });

    WinWave();
    RunSeconds(1.5f);
    EXPECT_THAT(events, ElementsAre("completed", "next", "started"));
    EXPECT_FALSE(first);
    EXPECT_FALSE(decoration);
    EXPECT_EQ(Map().LevelID(), 2);
    EXPECT_TRUE(Scene::FindFirst<EnvironmentItem>());
    for (const auto& tile : Scene::FindAll<MapPart>())
        EXPECT_NEAR(tile->GetTransform().Position().y, 0.5f, 1e-4f);
}

TEST_F(MapTest, AWonFinalGiantKeepsItsMapAndDecorationsButNotItsPickUps) {
    PrefManager::SetLevel(15);
    StartEmptyWave();
    ASSERT_EQ(Map().ActiveLevelFunnelData.levelType, LevelType::FinalGiant);
    const Ref<LevelController> map = Map();
    const Ref<EnvironmentItem> decoration = Scene::FindFirst<EnvironmentItem>();
    ASSERT_TRUE(decoration);
    RunSeconds(1);
    const Vec3 grown = decoration->GetTransform().LocalScale();
    const Ref<SpecialPoint> point = Map().GetSpecialPoint(SpecialPointType::HeartPoint);
    ASSERT_TRUE(point);
    const Ref<CollectableItem> heart = GameManager::Instance().PrefabManager().GetCollectableItem(
        CollectableItemType::Heart, point->GetTransform());
    int completions = 0;
    ActionManager::OnWaveCompleted.Attach([&] { ++completions; });

    GameManager::Instance().GameWin.Raise();
    RunSeconds(2);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(map);
    EXPECT_TRUE(decoration);
    EXPECT_EQ(decoration->GetTransform().LocalScale(), grown);
    EXPECT_FALSE(heart);
}

TEST_F(MapTest, APointTakenForOneTypeIsGoneForAllUntilItIsReturned) {
    Launch();
    const auto points = Map().GetAllSpecialPoint(SpecialPointType::ChestPoint);
    ASSERT_FALSE(points.empty());
    EXPECT_FALSE(Map().GetSpecialPoint(SpecialPointType::HeartPoint));

    Map().AddSpecialPoint(points.front());
    EXPECT_EQ(Map().GetSpecialPoint(SpecialPointType::HeartPoint), points.front());
    EXPECT_THAT(points.front()->GetTransform().Forward(), testing::Not(IsNear(Axis::Forward)));
}

TEST_F(MapTest, TheChestComesLateInAChestWaveAndNeverAfterIt) {
    PrefManager::SetLevel(2);
    StartEmptyWave();
    RunSeconds(9.5f);
    EXPECT_FALSE(Scene::FindFirst<CollectableItem>());
    RunSeconds(1);
    EXPECT_TRUE(Scene::FindFirst<CollectableItem>());

    Relaunch();
    StartEmptyWave();
    WinWave();
    RunSeconds(11);
    EXPECT_FALSE(Scene::FindFirst<CollectableItem>());
}

TEST_F(MapTest, ARandomNodeNeverSendsAWalkerBack) {
    ChildPoint& node = SceneObject::Create("Node").AddComponent<ChildPoint>();
    const Ref<Transform> behind = SceneObject::Create("Behind").GetTransform();
    const Ref<Transform> ahead = SceneObject::Create("Ahead").GetTransform();
    node.AddNewPoint(behind);
    EXPECT_FALSE(node.GetNextPoint(behind));
    node.AddNewPoint(ahead);
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(node.GetNextPoint(behind), ahead);
}

}  // namespace
