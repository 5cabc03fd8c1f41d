#include "framework/levels/LevelScriptable.h"

#include <limits>

#include <fmt/core.h>

#include "framework/game/VarnEnum.h"
#include "framework/game/VarnUtil.h"
#include "framework/managers/AssetReaders.h"
#include "platform/storage/Assets.h"

namespace {

/// Enemies in one wave. The longest shipped wave has 170. The spawner keeps a record of each from the wave's
/// start and every one walks the field, so a wave several times longer still plays, and the sum of its
/// counts stays far from the end of the integers.
constexpr int MostEnemies = 1000;
/// Spawn groups in one wave; the shipped waves have at most 31.
constexpr int MostGroups = 200;
/// Entries of one spawn group; the shipped groups have at most 3.
constexpr int MostEntries = 50;
/// Seconds from the wave's start by which its last enemy has come; the shipped waves take at most 53. A
/// playtest counts a wave that lasts five minutes as stalled, and a player would too.
constexpr float LatestSpawn = 180;
/// Gates in a map: its first row's columns.
constexpr int MostGates = 7;

std::string AssetPath(const std::string& name) {
    return std::string(VarnUtil::LEVELS) + '/' + name;
}

LevelData ReadTally(const JsonNode& node) {
    node.Only({"type", "count"});
    return {.type = ReadEnum<EnemyType>(node["type"]), .count = node["count"].Within(0, MostEnemies).Int(0)};
}

WaveEnemies ReadEntry(const JsonNode& node) {
    node.Only({"enemyType", "count"});
    WaveEnemies entry{ReadEnum<EnemyType>(node["enemyType"])};
    entry.count = node["count"].Within(1, MostEnemies).Int(entry.count);
    return entry;
}

SyncroneWaveData ReadGroup(const JsonNode& node) {
    node.Only({"shuffleWaveEnemies", "waveEnemies", "spawnGate", "spawnRate", "spawnTime"});
    SyncroneWaveData group;
    group.shuffleWaveEnemies = node["shuffleWaveEnemies"].Bool(group.shuffleWaveEnemies);
    for (const JsonNode& entry : node["waveEnemies"].Within(1, MostEntries).Items())
        group.waveEnemies.push_back(ReadEntry(entry));
    group.spawnGate = node["spawnGate"].Within(SyncroneWaveData::AnyGate, MostGates - 1).Int(group.spawnGate);
    group.spawnRate = node["spawnRate"].Within(0, LatestSpawn).Float(group.spawnRate);
    group.spawnTime = node["spawnTime"].Within(0, LatestSpawn).Float(group.spawnTime);
    group.estimatedSpawnFinishTime =
        group.spawnTime + group.spawnRate * static_cast<float>(VarnEnum::WaveEnemyCount(group.waveEnemies));
    if (group.estimatedSpawnFinishTime > LatestSpawn)
        node["spawnRate"].Fail(
            fmt::format("brings the group's last enemy after {} seconds; it must come within {}",
                        group.estimatedSpawnFinishTime, LatestSpawn));
    return group;
}

}  // namespace

LevelScriptable::LevelScriptable(const std::string& assetName) : name(assetName), levelPrefab{name + " Map"} {
    const JsonNode asset = Assets::Load(AssetPath(name));
    // The map is read where it is built, with the gates and points that it must have.
    asset.Only({"getRandomColorTheme", "colorTheme", "syncroneWaveDatas", "map", "totalExperienceCount",
                "gateCount", "totalEnemyCount", "data"});
    totalExperienceCount =
        asset["totalExperienceCount"].Within(0, std::numeric_limits<int>::max()).Int(totalExperienceCount);
    gateCount = asset["gateCount"].Within(0, MostGates).Int(gateCount);
    totalEnemyCount = asset["totalEnemyCount"].Within(0, MostEnemies).Int(totalEnemyCount);
    data = ReadEach(asset["data"], ReadTally);
    getRandomColorTheme = asset["getRandomColorTheme"].Bool(getRandomColorTheme);
    if (asset.Has("colorTheme")) colorTheme = ReadEnum<::ColorTheme>(asset["colorTheme"]);
    // A wave with nothing to fight would wait for ever for its last enemy: it is a mistake in the level.
    const JsonNode groups = asset["syncroneWaveDatas"].Within(1, MostGroups);
    for (const JsonNode& group : groups.Items()) syncroneWaveDatas.push_back(ReadGroup(group));
    if (VarnEnum::WaveEnemyCount(syncroneWaveDatas) > MostEnemies)
        groups.Fail(fmt::format("holds more than {} enemies", MostEnemies));
}

bool LevelScriptable::Exists(const std::string& name) {
    return Assets::Has(AssetPath(name));
}
