/*
 * Rewrites the listed levels in place, so the effect adds up: a second run makes the counts four
 * times the original.
 */
#include "flow/authoring/GetSpawnRates.h"

#include "framework/levels/LevelScriptable.h"

namespace {

constexpr float ShortestSpawnInterval = 0.5f;

}  // namespace

void GetSpawnRates::SetLevelUnits() {
    for (const auto& level : levelScripts) {
        for (SyncroneWaveData& group : level->SyncroneWaveDatas()) {
            for (WaveEnemies& entry : group.waveEnemies) entry.count *= 2;
            // An interval of 1.6 becomes 0.8, while 0.8 stops at 0.5. One that was already below
            // 0.5 is raised to it.
            group.spawnRate = std::max(group.spawnRate / 2, ShortestSpawnInterval);
        }
    }
}
