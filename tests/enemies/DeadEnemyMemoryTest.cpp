#include "enemies/core/EnemyBaseController.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "support/GameTest.h"

namespace {

/// A destroyed rule stays in memory until its scene unloads, which is a whole chapter later.
class DeadEnemyMemoryTest : public GameTest {};

TEST_F(DeadEnemyMemoryTest, AWonWaveLeavesNoSkeletonInMemory) {
    StartEmptyWave();
    const std::weak_ptr bone = Spawn(EnemyType::ChibiEnemy, 0, 10).enemyRenderer->bones.back().Cell();
    RunFrames(2);
    WinWave();
    RunSeconds(3);
    EXPECT_TRUE(bone.expired());
}

}  // namespace
