/*
 * Takes the map through a wave and into the next, checking its special points, path nodes, gates,
 * pickups and spawn schedule. Map() gives the level now in play, so a test that needs the old one
 * after a win must keep its own Ref. StartWith replaces the level's groups and records where
 * enemies appear, which makes times and gates predictable.
 */
#include "enemies/core/EnemyBaseController.h"
#include "flow/map/ChildPoint.h"
#include "flow/map/EnvironmentItem.h"
#include "flow/map/LevelController.h"
#include "flow/pickups/CollectableItem.h"
#include "flow/spawning/EnemySpawner.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelScriptable.h"
#include "framework/saves/PrefManager.h"
#include "support/GameTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class MapTest : public GameTest {
protected:
    /// Starts the first wave with these groups in place of the level's own.
    void StartWith(std::vector<SyncroneWaveData> groups) {
        // The level exists only after Launch, and its groups must be replaced before StartWave
        // puts them to use.
        Launch();
        Map().ActiveLevelScriptable->SyncroneWaveDatas() = std::move(groups);
        ActionManager::OnEnemyAdd.Attach([this](const Ref<EnemyBaseController>& enemy) {
            // Taken at the moment of joining, before the enemy has walked away from its gate.
            spawnedAt.push_back(enemy->GetTransform().Position());
        });
        StartWave();
    }

    // Time is when the first enemy comes and rate the gap between them: a count of 3, time 12 and
    // rate 1.5 give 12, 13.5 and 15.
    static SyncroneWaveData Group(int count, int gate, float time, float rate) {
        return {.waveEnemies = {{EnemyType::ChibiEnemy, count}},
                .spawnGate = gate,
                .spawnRate = rate,
                .spawnTime = time};
    }

    static std::vector<float> ScheduledTimes() {
        std::vector<float> times;
        for (const auto& data : Scene::FindFirst<EnemySpawner>()->SpawnDatas())
            times.push_back(data.spawnTime);
        return times;
    }

    std::vector<Vec3> spawnedAt;
};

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
    // Both Refs belong to the sunken map and must be empty, though the new map has decorations of
    // its own.
    EXPECT_FALSE(first);
    EXPECT_FALSE(decoration);
    EXPECT_EQ(Map().LevelID(), 2);
    EXPECT_TRUE(Scene::FindFirst<EnvironmentItem>());
    for (const auto& tile : Scene::FindAll<MapPart>())
        EXPECT_NEAR(tile->GetTransform().Position().y, 0.5f, 1e-4f);
}

TEST_F(MapTest, APointTakenForOneTypeIsGoneForAllUntilItIsReturned) {
    Launch();
    const auto points = Map().GetAllSpecialPoint(SpecialPointType::ChestPoint);
    ASSERT_FALSE(points.empty());
    // Asking for the chest points has taken them, and the same points would have served hearts.
    EXPECT_FALSE(Map().GetSpecialPoint(SpecialPointType::HeartPoint));

    Map().AddSpecialPoint(points.front());
    EXPECT_EQ(Map().GetSpecialPoint(SpecialPointType::HeartPoint), points.front());
    EXPECT_THAT(points.front()->GetTransform().Forward(), testing::Not(IsNear(Axis::Forward)));
}

TEST_F(MapTest, TheChestComesLateInAChestWaveAndNeverAfterIt) {
    PrefManager::SetLevel(2);
    StartEmptyWave();
    // The chest is due between 9.5 and 10.5 seconds. In the second half the wave is won before
    // that, and waiting 11 seconds shows that the chest was called off.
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
    // With only the way back to offer, the node gives an empty Ref.
    EXPECT_FALSE(node.GetNextPoint(behind));
    node.AddNewPoint(ahead);
    // The choice is random, so it is repeated: an even pick between the two would pass ten times
    // in a row only once in 1024.
    for (int draw = 0; draw < 10; ++draw) EXPECT_EQ(node.GetNextPoint(behind), ahead);
}

TEST_F(MapTest, GroupsShareOneScheduleThatASpeedUpPullsForward) {
    StartWith({Group(3, 0, 12, 1.5f), Group(1, 1, 13, 0)});
    // The first group gives 12, 13.5 and 15, and the second group's 13 is sorted in between.
    EXPECT_THAT(ScheduledTimes(), ElementsAre(12, 13, 13.5f, 15));

    ActionManager::OnSpeedUpSpawning.Raise();
    RunFrames();
    EXPECT_THAT(spawnedAt, ElementsAre(IsNear(Map().SpawnGates()[0]->GetTransform().Position())));
    // The first enemy comes at once and the gaps are kept, so the others follow after 1, 1.5 and 3
    // seconds: one is out at 0.9 and all four by 3.1.
    RunSeconds(0.9f);
    EXPECT_THAT(spawnedAt, SizeIs(1));
    RunSeconds(2.2f);
    EXPECT_THAT(spawnedAt, SizeIs(4));
    EXPECT_TRUE(ActionManager::IsSpawningFinish());
}

TEST_F(MapTest, ARandomGateIsNeverTheMainOneUnlessItIsTheOnlyOne) {
    // 99 and -1 name no gate and are treated like AnyGate.
    StartWith({Group(10, SyncroneWaveData::AnyGate, 0, 0), Group(10, 99, 0, 0), Group(1, -1, 2, 0)});
    auto& gates = Map().SpawnGates();
    EXPECT_FALSE(gates.front()->isSideRoad);
    // A copy, as the list itself is cut below.
    const Vec3 mainGate = gates.front()->GetTransform().Position();
    RunSeconds(1);
    EXPECT_THAT(spawnedAt, testing::AllOf(SizeIs(20), Each(testing::Not(IsNear(mainGate)))));

    // gates refers to the map's own list, so the third group, due at 2 seconds, finds only the
    // main gate.
    gates.resize(1);
    RunSeconds(1.1f);
    EXPECT_THAT(spawnedAt.back(), IsNear(mainGate));
}

TEST_F(MapTest, MoneyHoldersWaitOnTheMapFromASecondWaveOn) {
    StartEmptyWave();
    // Holders are kept in the same list as enemies, so its being empty shows that the first wave
    // has none.
    EXPECT_THAT(ActionManager::Enemies(), IsEmpty());
    WinWave();
    ASSERT_THAT(ActionManager::Enemies(), SizeIs(2));
    EXPECT_EQ(ActionManager::Enemies().front()->enemyType, EnemyType::EnemyDiamond);
}

}  // namespace
