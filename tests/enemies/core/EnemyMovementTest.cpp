/*
 * Checks how an enemy picks its way along a chain of path nodes, and what becomes of it when there
 * is no way on. LayCorridor puts the test's own nodes in place of the map's path, so it must run
 * before the enemy is spawned. Lower z is ahead, towards the base.
 */
#include "flow/map/ChildPoint.h"
#include "framework/hub/ActionManager.h"
#include "support/EnemyTest.h"

namespace {

class EnemyMovementTest : public EnemyTest {
protected:
    /// Replaces the map's path by a corridor of nodes, each joined to the one before and after it.
    void LayCorridor(std::initializer_list<float> zs) {
        for (const float z : zs) {
            SceneObject& node = SceneObject::Create("Node");
            node.GetTransform().SetPosition({0, 0.5f, z});
            ChildPoint& point = node.AddComponent<ChildPoint>();
            if (!path.empty()) {
                point.AddNewPoint(path.back());
                path.back()->Object().GetComponent<ChildPoint>()->AddNewPoint(node.GetTransform());
            }
            path.emplace_back(node.GetTransform());
        }
        // Returns the fixture's own vector by reference, so a test that clears `path` later takes
        // it from the enemies at once.
        ActionManager::LevelPath = [this]() -> auto& {
            return path;
        };
    }

    std::vector<Ref<Transform>> path;
};

// From 17 the node at 20 is 3 away and the one at 10 is 7 away, so the enemy first goes back. Ten
// frames at speed 10 bring it 1 unit, to 18.
TEST_F(EnemyMovementTest, WalksToTheNearestNodeEvenBehindIt) {
    LayCorridor({20, 10});
    EnemyBaseController& enemy = Spawn(EnemyType::ChibiEnemy, 0, 17);
    enemy.speed = 10;

    RunFrames(10);

    EXPECT_THAT(enemy.Position(), IsNear({0, 0.5f, 18}));
    EXPECT_THAT(enemy.GetTransform().Forward(), IsNear(Axis::Forward));
}

TEST_F(EnemyMovementTest, NeverTurnsBackAndIsRemovedWithoutMoneyAtADeadEnd) {
    LayCorridor({20, 19, 18, 17, 16, 15, 14});
    // The first two picks may go either way, so maps fix them.
    for (const int index : {0, 1})
        path[index]->Object().GetComponent<ChildPoint>()->nextPoints = {path[index + 1]};
    const Ref<EnemyBaseController> enemy = Spawn(EnemyType::ChibiEnemy, 0, 20);
    enemy->speed = 10;

    // The 6 units to the dead end take 0.6 seconds at speed 10, so 1.3 leaves little time for
    // detours.
    ASSERT_TRUE(RunUntil([&] { return !enemy; }, 1.3f));

    EXPECT_NEAR(enemy->Position().z, 14, 0.21f);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].money, 0);
}

TEST_F(EnemyMovementTest, OnAMapWhosePathHasGoneItIsRemovedWithoutMoney) {
    LayCorridor({20, 10});
    const Ref<EnemyBaseController> enemy = Spawn(EnemyType::ChibiEnemy, 0, 19);
    enemy->speed = 10;
    // One frame with the path still there, so that the enemy is already under way when it
    // vanishes.
    RunFrames();
    path.clear();

    ASSERT_TRUE(RunUntil([&] { return !enemy; }, 0.5f));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(reports[0].money, 0);
}

TEST_F(EnemyMovementTest, HeadsForTheNearestNodeAheadOrStandsStill) {
    LayCorridor({20, 12, 10});
    EnemyBaseController& enemy = Stand(EnemyType::ChibiEnemy, 0, 19);
    enemy.SetDestinationPointToClosest();
    // The node at 20 is only 1 away but lies behind, so the nearer of the two ahead is taken. From
    // 8 all three lie behind, and the enemy stays where it is even with a speed.
    EXPECT_EQ(enemy.nextPoint->Position().z, 12);

    enemy.GetTransform().SetPosition({0, 0.5f, 8});
    enemy.SetDestinationPointToClosest();
    enemy.SetSpeed(10);
    RunFrames(5);
    EXPECT_EQ(enemy.Position().z, 8);
}

}  // namespace
