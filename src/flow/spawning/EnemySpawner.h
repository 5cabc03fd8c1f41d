#pragma once

#include <deque>

#include "framework/types/WaveData.h"
#include "platform/scene/SceneObject.h"

class LevelController;
class SpawnGate;

/// Turns each wave's spawn groups into one schedule, and creates its enemies at their gates.
class EnemySpawner : public GameComponent {
public:
    struct SpawnData {
        EnemyType enemyType;
        int gateIndex;    ///< A place in the map's gate list; any other value draws a gate.
        float spawnTime;  ///< Seconds from the wave's start.
    };

    /// Creates an enemy outside the schedule: facing the base, and in the wave's colour.
    static void CreateEnemy(EnemyType type, Vec3 position);

    void OnFirstFrame() override;
    void OnFixedUpdate() override;

    /// The next to spawn comes first.
    const std::deque<SpawnData>& SpawnDatas() const { return spawnDatas; }

private:
    void SetSpawnableEnemyList(bool createMoneyHolder);
    void Schedule(const SyncroneWaveData& group);
    void PlaceMoneyHolders(bool wanted);
    void SpawnEnemy(const SpawnData& data);
    const SpawnGate& PickGate(int gateIndex) const;
    void SpeedUp();
    void EndWave();

    Ref<LevelController> map;
    std::deque<SpawnData> spawnDatas;
    float spawnTimer = 0;
};
