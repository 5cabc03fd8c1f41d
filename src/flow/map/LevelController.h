#pragma once

#include <vector>

#include "flow/map/MapMarkers.h"
#include "framework/levels/LevelMap.h"
#include "framework/types/ColorSet.h"
#include "framework/types/WaveData.h"
#include "platform/render/Mesh.h"
#include "platform/time/DeferredCall.h"

struct EnvironmentData;
class MeshRenderer;
class Renderer;

/// The material slots of `LevelController::restingMap`.
enum class RestingMapSlot { DarkRoad, LightRoad, GroundTop, GroundSides };

/// The root of one wave's map: the registry of its gates, free special points and path graphs. It rises
/// to start its wave and sinks when the wave is won. At rest, one mesh stands in for its tiles, and its water
/// shows only in its ponds.
class LevelController : public LevelMap {
public:
    using Points = std::vector<Ref<Transform>>;

    void OnFirstFrame() override;
    /// Lets go of the map's own meshes: a dead rule stays in memory until its scene unloads, and a chapter
    /// goes through many maps.
    void OnDestroy() override;

    /// Takes a random free point that hosts the type out of the pool and turns it; empty when there is none.
    Ref<SpecialPoint> GetSpecialPoint(SpecialPointType pointType);
    /// Takes every free point that hosts the type out of the pool.
    std::vector<Ref<SpecialPoint>> GetAllSpecialPoint(SpecialPointType pointType);
    void AddSpecialPoint(Ref<SpecialPoint> point) { specialPoints.push_back(std::move(point)); }

    /// Main roads first. The spawner and the Spartan boss change this very list.
    std::vector<Ref<SpawnGate>>& SpawnGates() { return spawnGates; }
    const std::vector<SyncroneWaveData>& WaveDatas() const;
    const Points& GetPoints() const { return pathPoints; }
    const Points& PathPoints() const { return pathPoints; }
    const Points& MinionPathPoints() const { return minionPathPoints; }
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
    /// For `restingMap`, as the tiles wear that colour set.
    static std::vector<MaterialPtr> RestingMapMaterials(const ColorSet& colors);

    Ref<Transform> mapPartsParent;  ///< Every active node below it is a tile with a `MapPart`.
    /// Every tile as it comes to rest, without what neighbours then hide. Shown instead of the tiles while
    /// none of them moves.
    Ref<Renderer> restingMap;
    /// The water that the map at rest lets show, in the map's space; null for none.
    MeshPtr restingWater;
    Points pathPoints;
    Points loopPathPoints;
    Points minionPathPoints;

private:
    void ApplyTheme();
    /// Under the map, in the theme's colour. Moving tiles let it show anywhere.
    void AddWater();
    void ShowAtRest(bool atRest);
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
    std::vector<Ref<Renderer>> tileRenderers;
    Ref<MeshRenderer> water;
    MeshPtr movingWater;
    int risingTiles = 0;
    bool sinking = false;
    Points mazePartsDark;
    Points mazePartsLight;
    std::size_t waveDataIndex = 0;
    DeferredCall chestRun;
};
