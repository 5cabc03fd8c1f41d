/*
 * Checks how removed enemies are tallied and when an emptied field wins the wave, by raising the
 * hub's events by hand instead of playing a fight. The fixture starts an empty wave and counts
 * wins through its own GameWin handler. Each test then adds enemies, raises OnEnemyRemove for them
 * and reads the hub's tallies or that count.
 */
#include "enemies/core/EnemyBaseController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/EventMessageType.h"
#include "support/GameTest.h"

namespace {

class TallyTest : public GameTest {
protected:
    TallyTest() {
        StartEmptyWave();
        GameManager::Instance().GameWin.Attach([this] { ++wins; });
    }

    Ref<EnemyBaseController> AddEnemy() {
        const Ref<EnemyBaseController> enemy = Spawn(EnemyType::ChibiEnemy, 0, 20);
        RunFrames();
        return enemy;
    }

    int wins = 0;
};

TEST_F(TallyTest, AnEnemyCountsOnceAndNotAtAllIfItReachedTheBase) {
    const auto killed = AddEnemy();
    const auto intruder = AddEnemy();
    intruder->baseEntered = true;
    // One enemy comes twice, then an empty reference, then the intruder, each worth 7. A result of
    // 1 kill and 7 money means that only the first removal counted.
    for (const auto& enemy : {killed, killed, Ref<EnemyBaseController>(), intruder}) {
        ActionManager::OnEnemyRemove.Raise(enemy, 7);
    }
    EXPECT_EQ(ActionManager::KilledEnemyCount(), 1);
    EXPECT_EQ(ActionManager::TotalEarnedMoney(), 7);
    EXPECT_TRUE(ActionManager::Enemies().empty());
}

TEST_F(TallyTest, AnEmptyFieldHurriesTheScheduleOrWinsOnce) {
    int hurries = 0;
    ActionManager::OnSpeedUpSpawning.Attach([&] { ++hurries; });
    ActionManager::OnEnemyRemove.Raise(AddEnemy(), 1);
    EXPECT_EQ(hurries, 1);
    EXPECT_EQ(wins, 0);

    const auto last = AddEnemy();
    LetWaveEnd();
    ActionManager::OnEnemyRemove.Raise(last, 1);
    // The removal and this explicit check both meet a finished wave with no enemies, yet together
    // they may win only once.
    ActionManager::CheckGameStatus.Raise();
    EXPECT_EQ(wins, 1);
}

TEST_F(TallyTest, AWaveWhoseLastEnemyFellsTheBaseIsWonOnlyAfterARevive) {
    const auto last = AddEnemy();
    LetWaveEnd();
    ActionManager::OnEnemyHitBase.Raise(EventMessageType::golem_stone, 500);
    ActionManager::OnEnemyRemove.Raise(last, 1);
    RunSeconds(1);
    EXPECT_EQ(wins, 0);

    ActionManager::OnRevive.Raise();
    RunSeconds(1.1f);
    EXPECT_EQ(wins, 1);
}

}  // namespace
