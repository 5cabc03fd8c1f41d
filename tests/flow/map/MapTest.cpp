/*
 * Follows a map through its life: at rest, sinking after a win, and being replaced by the next
 * one, with its decorations, pick-ups and special points. The helpers judge the state by what is
 * drawn, either the separate tiles over a wide sheet of water or one joined mesh with ponds. Most
 * tests start an empty wave, end it and let frames run, because the change of maps takes time.
 * References taken before the win show afterwards what was destroyed and what survived.
 */
#include "flow/map/ChildPoint.h"
#include "flow/map/EnvironmentItem.h"
#include "flow/map/LevelController.h"
#include "flow/pickups/CollectableItem.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/render/MeshRenderer.h"
#include "support/GameTest.h"

namespace {

using testing::ElementsAre;
using MapTest = GameTest;

// Gathers the renderers of road and ground tiles alike, so that the checks below cover the whole
// surface of the map.
std::vector<Ref<Renderer>> TileRenderers(const LevelController& map) {
    std::vector<Ref<Renderer>> renderers;
    for (const auto& road : map.GetComponentsInChildren<MapPart>())
        renderers.push_back(road->GetComponent<Renderer>());
    for (const auto& ground : map.GetComponentsInChildren<GroundPart>())
        renderers.push_back(ground->GetComponent<Renderer>());
    return renderers;
}

// The water is known only by the start of its object's name. An empty reference comes back when no
// renderer matches.
Ref<MeshRenderer> WaterOf(const LevelController& map) {
    for (const auto& renderer : map.GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->Object().name.starts_with("Map water")) return renderer;
    }
    return {};
}

/// Its tiles show, and the water under all of them: seven columns, twenty-five rows.
bool ShowsMotion(const LevelController& map) {
    const auto tiles = TileRenderers(map);
    const Vec3 water = WaterOf(map)->mesh->GetBounds().Size();
    return std::ranges::all_of(tiles, [](const auto& tile) { return tile->IsEnabled(); }) &&
           !map.restingMap->IsEnabled() && water.x >= 7 && water.z >= 25;
}

/// One mesh shows in place of its tiles, and water only in its ponds.
bool ShowsRest(const LevelController& map) {
    const auto tiles = TileRenderers(map);
    return std::ranges::none_of(tiles, [](const auto& tile) { return tile->IsEnabled(); }) &&
           map.restingMap->IsEnabled() && map.restingWater && WaterOf(map)->mesh == map.restingWater;
}

TEST_F(MapTest, AWonMapSinksAndTheNextRisesInItsPlace) {
    StartEmptyWave();
    const Ref<LevelController> first = Map();
    const Ref<EnvironmentItem> decoration = Scene::FindFirst<EnvironmentItem>();
    ASSERT_TRUE(decoration);
    std::vector<std::string> events;
    // The three handlers write to one list, so the test can check the order of the events as well
    // as that each came exactly once.
    ActionManager::OnWaveCompleted.Attach([&] { events.push_back("completed"); });
    ActionManager::OnNextLevelCalled.Attach([&] { events.push_back("next"); });
    ActionManager::OnWaveStarted.Attach([&] { events.push_back("started"); });

    WinWave();
    RunSeconds(1.5f);
    EXPECT_THAT(events, ElementsAre("completed", "next", "started"));
    // Nothing assigns to this reference. It tests false because the object it refers to has been
    // destroyed.
    EXPECT_FALSE(first);
    EXPECT_FALSE(decoration);
    EXPECT_EQ(Map().LevelID(), 2);
    EXPECT_TRUE(Scene::FindFirst<EnvironmentItem>());
    for (const auto& tile : Scene::FindAll<MapPart>())
        EXPECT_NEAR(tile->GetTransform().Position().y, 0.5f, 1e-4f);
}

TEST_F(MapTest, OnlyAMapInMotionShowsItsTilesAndTheWaterUnderThem) {
    StartEmptyWave();
    const Ref<LevelController> first = Map();
    EXPECT_TRUE(ShowsRest(*first));
    for (const auto& road : first->GetComponentsInChildren<MapPart>()) {
        // The joined mesh has one material slot for each kind of road, and the slot must hold the
        // same material as the tiles it stands for. Otherwise the road would change its look
        // whenever the map comes to rest.
        const auto slot = road->isDarkPart ? RestingMapSlot::DarkRoad : RestingMapSlot::LightRoad;
        EXPECT_EQ(first->restingMap->SharedMaterials().at(static_cast<int>(slot)),
                  road->GetComponent<Renderer>()->SharedMaterial());
    }

    GameManager::Instance().GameWin.Raise();
    // Waits for the first frame in which the joined mesh is hidden, since the switch need not
    // happen in the frame of the win.
    ASSERT_TRUE(RunUntil([&] { return !first->restingMap->IsEnabled(); }));
    EXPECT_TRUE(ShowsMotion(*first));
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().ExecuteGame(); }));
    // Map() now gives the next map, which is still rising although the game already runs. It
    // should switch to its joined mesh within the following 1.5 seconds.
    EXPECT_TRUE(ShowsMotion(Map()));
    RunSeconds(1.5f);
    EXPECT_TRUE(ShowsRest(Map()));
}

TEST_F(MapTest, AWonFinalGiantKeepsItsMapAndDecorationsButNotItsPickUps) {
    // The level is stored before the start so that the map is built for it. The assertion below
    // stops the test if level 15 is no longer a final giant, as the rest would then prove nothing.
    PrefManager::SetLevel(15);
    StartEmptyWave();
    ASSERT_EQ(Map().ActiveLevelFunnelData.levelType, LevelType::FinalGiant);
    const Ref<LevelController> map = Map();
    const Ref<EnvironmentItem> decoration = Scene::FindFirst<EnvironmentItem>();
    ASSERT_TRUE(decoration);
    RunSeconds(1);
    // Read after a second, when the decoration has had time to grow. The exact comparison at the
    // end then shows that the win neither shrank it nor made it grow again.
    const Vec3 grown = decoration->GetTransform().LocalScale();
    const Ref<SpecialPoint> point = Map().GetSpecialPoint(SpecialPointType::HeartPoint);
    ASSERT_TRUE(point);
    // Placed by hand so that a pick-up is certainly lying there when the wave is won.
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
    // Asking for points also takes them from the map. After this call for chest points a heart
    // finds none either, until AddSpecialPoint gives one back.
    const auto points = Map().GetAllSpecialPoint(SpecialPointType::ChestPoint);
    ASSERT_FALSE(points.empty());
    EXPECT_FALSE(Map().GetSpecialPoint(SpecialPointType::HeartPoint));

    Map().AddSpecialPoint(points.front());
    EXPECT_EQ(Map().GetSpecialPoint(SpecialPointType::HeartPoint), points.front());
    // A point that has been handed out no longer faces along the default axis, so its direction
    // was set on the way.
    EXPECT_THAT(points.front()->GetTransform().Forward(), testing::Not(IsNear(Axis::Forward)));
}

TEST_F(MapTest, TheChestComesLateInAChestWaveAndNeverAfterIt) {
    PrefManager::SetLevel(2);
    StartEmptyWave();
    // The chest is due between 9.5 and 10.5 seconds into the wave, so the test looks on both sides
    // of that span.
    RunSeconds(9.5f);
    EXPECT_FALSE(Scene::FindFirst<CollectableItem>());
    RunSeconds(1);
    EXPECT_TRUE(Scene::FindFirst<CollectableItem>());

    Relaunch();
    StartEmptyWave();
    // The wave is won well before the chest is due. Running 11 seconds passes the usual moment,
    // and a timer left over from the won wave would show itself here.
    WinWave();
    RunSeconds(11);
    EXPECT_FALSE(Scene::FindFirst<CollectableItem>());
}

TEST_F(MapTest, ARandomNodeNeverSendsAWalkerBack) {
    ChildPoint& node = SceneObject::Create("Node").AddComponent<ChildPoint>();
    const Ref<Transform> behind = SceneObject::Create("Behind").GetTransform();
    const Ref<Transform> ahead = SceneObject::Create("Ahead").GetTransform();
    node.AddNewPoint(behind);
    // The only neighbour is the one the walker came from, so there is no next point and the result
    // is empty.
    EXPECT_FALSE(node.GetNextPoint(behind));
    node.AddNewPoint(ahead);
    // The choice is random, so one draw proves little. If both neighbours were equally likely, ten
    // right draws in a row would happen by chance about once in 1024 runs.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(node.GetNextPoint(behind), ahead);
}

}  // namespace
