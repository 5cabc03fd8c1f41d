#include "framework/levels/LevelScriptable.h"

#include "framework/game/VarnEnum.h"
#include "framework/game/VarnUtil.h"
#include "framework/managers/AssetReaders.h"
#include "platform/storage/Assets.h"

namespace {

std::string AssetPath(const std::string& name) {
    return std::string(VarnUtil::LEVELS) + '/' + name;
}

LevelData ReadTally(const JsonNode& node) {
    return {.type = ReadEnum<EnemyType>(node["type"]), .count = node["count"].Int(0)};
}

WaveEnemies ReadEntry(const JsonNode& node) {
    WaveEnemies entry{ReadEnum<EnemyType>(node["enemyType"])};
    entry.count = node["count"].Int(entry.count);
    return entry;
}

SyncroneWaveData ReadGroup(const JsonNode& node) {
    SyncroneWaveData group;
    group.shuffleWaveEnemies = node["shuffleWaveEnemies"].Bool(group.shuffleWaveEnemies);
    group.waveEnemies = ReadEach(node["waveEnemies"], ReadEntry);
    group.spawnGate = node["spawnGate"].Int(group.spawnGate);
    group.spawnRate = node["spawnRate"].Float(group.spawnRate);
    group.spawnTime = node["spawnTime"].Float(group.spawnTime);
    group.estimatedSpawnFinishTime =
        group.spawnTime + group.spawnRate * VarnEnum::WaveEnemyCount(group.waveEnemies);
    return group;
}

}  // namespace

LevelScriptable::LevelScriptable(const std::string& assetName) : name(assetName), levelPrefab{name + " Map"} {
    const JsonNode asset = Assets::Load(AssetPath(name));
    totalExperienceCount = asset["totalExperienceCount"].Int(totalExperienceCount);
    gateCount = asset["gateCount"].Int(gateCount);
    totalEnemyCount = asset["totalEnemyCount"].Int(totalEnemyCount);
    if (asset.Has("data")) data = ReadEach(asset["data"], ReadTally);
    getRandomColorTheme = asset["getRandomColorTheme"].Bool(getRandomColorTheme);
    if (asset.Has("colorTheme")) colorTheme = ReadEnum<::ColorTheme>(asset["colorTheme"]);
    syncroneWaveDatas = ReadEach(asset["syncroneWaveDatas"], ReadGroup);
}

bool LevelScriptable::Exists(const std::string& name) {
    return Assets::Has(AssetPath(name));
}
