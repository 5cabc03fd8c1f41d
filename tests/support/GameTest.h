#pragma once

#include <string>

#include "framework/types/EnemyType.h"
#include "support/EngineTest.h"

class EnemyBaseController;
class LevelController;

/// The real game, without a window. Store what the test needs (a level, money, remote values), then
/// call `Launch` or one of the `Start` functions.
class GameTest : public EngineTest {
protected:
    /// Loads the scene "Main" and runs its first frame.
    void Launch();
    /// Quits and launches again on the same data folder.
    void Relaunch();
    /// Launches if need be, taps the start button and waits until the launcher answers.
    void StartWave();
    /// The same, but nothing spawns and the wave is not won until `LetWaveEnd`.
    void StartEmptyWave();
    /// Leaves the schedule empty, so that the wave is won once no enemy lives.
    void LetWaveEnd();
    /// Wins the present wave, and waits until the next one has started.
    void WinWave();

    /// Creates an enemy on the road's surface as the spawner does.
    EnemyBaseController& Spawn(EnemyType type, float x, float z);
    static LevelController& Map();

    /// In pixels from the lower-left corner.
    /// As a player does: once whatever lies there has been on screen long enough to be seen.
    void Press(Vec2 screenPoint);
    void Release();
    void Tap(Vec2 screenPoint);
    /// Taps the middle of the visible interface object of that name.
    void Tap(const std::string& objectName);
    /// Pulls and releases over open ground. The spear is on its way when this returns.
    void Throw();

private:
    Vec2 pointer;
    bool launched = false;
};
