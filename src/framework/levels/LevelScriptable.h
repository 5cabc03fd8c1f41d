#pragma once

#include "framework/managers/ScriptableBase.h"
#include "framework/types/MapTypes.h"
#include "framework/types/WaveData.h"
#include "platform/scene/Templates.h"

/// A level asset: one wave's map and spawn groups.
class LevelScriptable : public ScriptableBase {
public:
    /// Reads "Levels/<name>". Throws `AssetError`, naming the key, when it is missing or malformed, has a key
    /// that a level may not have, or holds a wave that cannot be played: none, or more enemies or time than
    /// one wave can take.
    explicit LevelScriptable(const std::string& assetName);

    bool GetRandomColorTheme() const { return getRandomColorTheme; }
    ::ColorTheme ColorTheme() const { return colorTheme; }
    std::vector<SyncroneWaveData>& SyncroneWaveDatas() { return syncroneWaveDatas; }
    const std::vector<SyncroneWaveData>& SyncroneWaveDatas() const { return syncroneWaveDatas; }

    static bool Exists(const std::string& name);

    std::string name;
    /// Not read, like `totalEnemyCount` and `data`: the bar and the tally count the spawn groups.
    int totalExperienceCount = 0;
    int gateCount = 0;     ///< Not read: the map has the gates it is drawn with.
    Template levelPrefab;  ///< The map: "<name> Map".

private:
    int totalEnemyCount = 0;
    std::vector<LevelData> data;
    bool getRandomColorTheme = false;
    ::ColorTheme colorTheme = ::ColorTheme::Chapter1;
    std::vector<SyncroneWaveData> syncroneWaveDatas;
};
