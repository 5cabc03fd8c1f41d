/*
 * Checks how groups of enemies become one timed schedule, which gate each enemy uses, and what
 * happens when the schedule is hurried or no gate is left. StartWith puts a test's groups into the
 * launched map and records where each added enemy appears. The tests then compare the schedule
 * itself, or those positions after a measured time, with the result worked out from the groups.
 */
#include "enemies/core/EnemyBaseController.h"
#include "flow/map/LevelController.h"
#include "flow/spawning/EnemySpawner.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelScriptable.h"
#include "support/GameTest.h"

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class EnemySpawnerTest : public GameTest {
protected:
    /// Starts the first wave with these groups in place of the level's own.
    void StartWith(std::vector<SyncroneWaveData> groups) {
        // The map exists only after the launch, and the groups must be in place before the wave
        // starts. The handler is attached in between, so that enemies due at time 0 are recorded
        // too.
        Launch();
        Map().ActiveLevelScriptable->SyncroneWaveDatas() = std::move(groups);
        ActionManager::OnEnemyAdd.Attach([this](const Ref<EnemyBaseController>& enemy) {
            spawnedAt.push_back(enemy->GetTransform().Position());
        });
        StartWave();
    }

    // The rate is the number of seconds between two enemies of the group, and the time is when its
    // first one is due.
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

TEST_F(EnemySpawnerTest, GroupsShareOneScheduleThatASpeedUpPullsForward) {
    StartWith({Group(3, 0, 12, 1.5f), Group(1, 1, 13, 0)});
    // The first group is due at 12, 13.5 and 15 and the second at 13. Sorted by time, the second
    // group falls between the first two enemies of the first.
    EXPECT_THAT(ScheduledTimes(), ElementsAre(12, 13, 13.5f, 15));

    // The speed-up makes the enemy due at 12 appear at once and keeps the gaps, so the others
    // follow after about 1, 1.5 and 3 seconds. Hence there is still one enemy at 0.9 seconds and
    // all four at 3.1.
    ActionManager::OnSpeedUpSpawning.Raise();
    RunFrames();
    EXPECT_THAT(spawnedAt, ElementsAre(IsNear(Map().SpawnGates()[0]->GetTransform().Position())));
    RunSeconds(0.9f);
    EXPECT_THAT(spawnedAt, SizeIs(1));
    RunSeconds(2.2f);
    EXPECT_THAT(spawnedAt, SizeIs(4));
    EXPECT_TRUE(ActionManager::IsSpawningFinish());
}

TEST_F(EnemySpawnerTest, ARandomGateIsNeverTheMainOneUnlessItIsTheOnlyOne) {
    // Gate 99 does not exist, so its group gets a random gate as the first one does. The last
    // group is due at 2 seconds, after the list has been cut down to the main gate.
    StartWith({Group(10, SyncroneWaveData::AnyGate, 0, 0), Group(10, 99, 0, 0), Group(1, -1, 2, 0)});
    auto& gates = Map().SpawnGates();
    EXPECT_FALSE(gates.front()->isSideRoad);
    const Vec3 mainGate = gates.front()->GetTransform().Position();
    RunSeconds(1);
    EXPECT_THAT(spawnedAt, testing::AllOf(SizeIs(20), Each(testing::Not(IsNear(mainGate)))));

    // This is the map's own list, so the change applies to the enemy still to come. With no side
    // gate left, it has to take the main one.
    gates.resize(1);
    RunSeconds(1.1f);
    EXPECT_THAT(spawnedAt.back(), IsNear(mainGate));
}

TEST_F(EnemySpawnerTest, AShuffleMovesEveryEnemyThoughMostAreOfOneKind) {
    // As kinds, a lone chibi before two fast ones could never change places with them all.
    std::vector<SyncroneWaveData> groups;
    for (int group = 0; group < 8; ++group) {
        // The groups start 10 seconds apart and last 2 seconds, so they do not mix in the schedule
        // and group n fills the entries from 3 * n on.
        groups.push_back({.waveEnemies = {{EnemyType::ChibiEnemy, 1}, {EnemyType::EnemyFast, 2}},
                          .spawnRate = 1,
                          .spawnTime = 10.f + 10 * group});
    }
    StartWith(std::move(groups));
    const auto& schedule = Scene::FindFirst<EnemySpawner>()->SpawnDatas();
    ASSERT_THAT(schedule, SizeIs(24));
    // The chibi is listed first, so a fast enemy in front shows that it moved. A plain shuffle
    // would manage this in all eight groups only about 4 times in 100, since (2 / 3)^8 is about
    // 0.04.
    for (std::size_t group = 0; group < 8; ++group)
        EXPECT_EQ(schedule[3 * group].enemyType, EnemyType::EnemyFast) << "group " << group;
}

TEST_F(EnemySpawnerTest, WithNoGateLeftTheNextEnemyWaitsForOne) {
    StartWith({Group(1, 0, 0.5f, 0)});
    auto& gates = Map().SpawnGates();
    // A copy, because clearing the list through the reference empties the map's own gates.
    const auto kept = gates;
    gates.clear();
    RunSeconds(1);
    EXPECT_THAT(spawnedAt, IsEmpty());
    // The enemy was due at 0.5 seconds and is overdue now. It must stay in the schedule, so
    // spawning does not count as finished, and it appears as soon as the gates are back.
    EXPECT_FALSE(ActionManager::IsSpawningFinish());

    gates = kept;
    RunFrames();
    EXPECT_THAT(spawnedAt, ElementsAre(IsNear(kept[0]->GetTransform().Position())));
}

TEST_F(EnemySpawnerTest, MoneyHoldersWaitOnTheMapFromASecondWaveOn) {
    StartEmptyWave();
    EXPECT_THAT(ActionManager::Enemies(), IsEmpty());
    WinWave();
    // No time is run after WinWave, so these two stand on the map as the second wave begins. The
    // first wave began with none.
    ASSERT_THAT(ActionManager::Enemies(), SizeIs(2));
    EXPECT_EQ(ActionManager::Enemies().front()->enemyType, EnemyType::EnemyDiamond);
}

}  // namespace
