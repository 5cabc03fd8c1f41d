#pragma once

#include <vector>

#include "flow/map/MapMarkers.h"
#include "framework/levels/LevelMap.h"
#include "framework/types/WaveData.h"
#include "platform/time/DeferredCall.h"

struct EnvironmentData;

/// The root of one wave's map: the registry of its gates, free special points and path graphs. It rises
/// to start its wave and sinks when the wave is won.
class LevelController : public LevelMap {
public:
    using Points = std::vector<Ref<Transform>>;

    void OnFirstFrame() override;

    /// Takes a random free point that hosts the type out of the pool and turns it; empty when there is none.
    Ref<SpecialPoint> GetSpecialPoint(SpecialPointType pointType);
    /// Takes every free point that hosts the type out of the pool.
    std::vector<Ref<SpecialPoint>> GetAllSpecialPoint(SpecialPointType pointType);
    void AddSpecialPoint(Ref<SpecialPoint> point) { specialPoints.push_back(std::move(point)); }

    /// Main roads first. The spawner and the Spartan boss change this very list.
    std::vector<Ref<SpawnGate>>& SpawnGates() { return spawnGates; }
    const std::vector<SyncroneWaveData>& WaveDatas() const;
    const Points& GetPoints() const { return pathPoints; }
    const Points& GetMinionPoints() const { return minionPathPoints; }
    /// The number in the level asset's name.
    int LevelID() const;
    int TotalEnemyCount() const;

    const SyncroneWaveData& GetNewWaveData() const { return WaveDatas().at(waveDataIndex); }
    void SetNewWaveData();

    /// The rise, or with `isGameEndAnim` the sink, row by row away from the base.
    void AnimateMap(bool isGameEndAnim, float tweenTime, float delayMultiplier);
    void CreateLevelEnvironment();
    /// Schedules the chest of a chest wave.
    void CreateNecessaryCollectables();

    Ref<Transform> mapPartsParent;  ///< Every active node below it is a tile with a `MapPart`.
    Points pathPoints;
    Points loopPathPoints;
    Points minionPathPoints;

private:
    void ApplyTheme();
    void CollectMarkers();
    void PublishPaths();
    void PaintMap();
    void Appear();

    void OnGameWin();
    void CallWave();
    Points MovingTiles() const;
    void OnTileSettled(bool sunk, int index, int tileCount);
    void HandOverToNextWave();

    void PlaceDecoration(const EnvironmentData& decoration, Transform& point);
    void ScheduleChest();
    void PlaceChest();

    std::vector<Ref<SpawnGate>> spawnGates;
    std::vector<Ref<SpecialPoint>> specialPoints;  ///< Those that are free.
    std::vector<Ref<GroundPart>> groundParts;
    Points mazePartsDark;
    Points mazePartsLight;
    std::size_t waveDataIndex = 0;
    DeferredCall chestRun;
};
