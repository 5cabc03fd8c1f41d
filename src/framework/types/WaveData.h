#pragma once

#include <vector>

#include "framework/types/EnemyType.h"

/// One entry of a spawn group.
struct WaveEnemies {
    EnemyType enemyType = EnemyType::ChibiEnemy;
    int count = 1;

    bool operator==(const WaveEnemies&) const = default;
};

/// One spawn group. All groups of a wave run side by side.
struct SyncroneWaveData {
    static constexpr int AnyGate = -1;

    bool shuffleWaveEnemies = true;
    std::vector<WaveEnemies> waveEnemies;
    int spawnGate = AnyGate;
    float spawnRate = 0;                 ///< Seconds between two spawns.
    float spawnTime = 0;                 ///< Seconds from the wave's start to the first spawn.
    float estimatedSpawnFinishTime = 0;  ///< An aid to level design, worked out when the level is read.
};

/// The older form of a spawn group.
struct WaveData {
    std::vector<WaveEnemies> waveEnemies;
    int spawnGate = SyncroneWaveData::AnyGate;
    float spawnRate = 0;
    float delayTimeToNextWave = 0;
};

/// How many enemies of one kind a level holds.
struct LevelData {
    EnemyType type = EnemyType::ChibiEnemy;
    int count = 0;
};
