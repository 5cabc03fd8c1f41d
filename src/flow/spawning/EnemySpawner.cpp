/*
 * Runs a wave's spawning from its groups to its last enemy. On `GameStart` or `OnWaveLoaded` the
 * current map's groups are expanded into `spawnDatas` and sorted, and each fixed step then
 * advances `spawnTimer` and takes at most one record off the front. The front must therefore stay
 * the earliest, and record times must count from the same zero as the timer.
 */
#include "flow/spawning/EnemySpawner.h"

#include <algorithm>

#include "enemies/core/EnemyBaseController.h"
#include "flow/map/LevelController.h"
#include "foundation/collections/ListExt.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/remote/RemoteManager.h"
#include "platform/core/Random.h"
#include "platform/time/Time.h"

using namespace Varnook;

void EnemySpawner::CreateEnemy(EnemyType type, Vec3 position) {
    const GameManager& game = GameManager::Instance();
    const Quat facingBase = FromEuler({0, 180, 0});
    game.PrefabManager().GetEnemy(type, position, facingBase).Init(game.MaterialManager().enemyColor);
}

void EnemySpawner::OnFirstFrame() {
    // Looks only at the queue, so it is also true before the first schedule is made and after
    // `EndWave`.
    ActionManager::IsSpawningFinish = [this] { return spawnDatas.empty(); };
    GameManager& game = GameManager::Instance();
    game.GameStart.Attach(this, [this] { SetSpawnableEnemyList(false); });
    ActionManager::OnSpeedUpSpawning.Attach(this, &EnemySpawner::SpeedUp);
    ActionManager::OnWaveLoaded.Attach(this, [this] {
        // New times count from zero, so time left over from the last wave would release enemies
        // early.
        spawnTimer = 0;
        SetSpawnableEnemyList(true);
    });
    game.GameWin.Attach(this, &EnemySpawner::EndWave);
    game.GameFail.Attach(this, &EnemySpawner::EndWave);
}

void EnemySpawner::OnFixedUpdate() {
    // The timer stands still while the game does not execute, so such a break does not use up an
    // enemy's wait.
    if (spawnDatas.empty() || !GameManager::Instance().ExecuteGame()) return;
    spawnTimer += Time::FixedDeltaTime;
    // Without a gate the next enemy has nowhere to come from, and waits for one.
    if (spawnTimer < spawnDatas.front().spawnTime || map->SpawnGates().empty()) return;
    // Copied, because a reference would dangle after `pop_front`.
    const SpawnData next = spawnDatas.front();
    spawnDatas.pop_front();
    SpawnEnemy(next);
}

void EnemySpawner::SetSpawnableEnemyList(bool createMoneyHolder) {
    map = ActionManager::LevelController();
    for (const SyncroneWaveData& group : map->WaveDatas()) Schedule(group);
    PlaceMoneyHolders(createMoneyHolder);
    // Groups are appended one after another and may overlap in time, while spawning looks only at
    // the front.
    std::ranges::sort(spawnDatas, {}, &SpawnData::spawnTime);
}

void EnemySpawner::Schedule(const SyncroneWaveData& group) {
    std::vector<SpawnData> enemies;
    // A negative count adds nothing. The time of 0 is filled in below.
    for (const WaveEnemies& entry : group.waveEnemies)
        enemies.insert(enemies.end(), std::max(entry.count, 0), {entry.enemyType, group.spawnGate, 0});
    // Records are told apart by identity, so enemies of one kind still change places.
    if (group.shuffleWaveEnemies) ListExt::ShufflePlus(enemies);
    // Times go by place after the shuffle. With a `spawnTime` of 2 and a `spawnRate` of 0.5, three
    // enemies come at 2, 2.5 and 3 seconds, so the rate is a gap in seconds.
    for (std::size_t place = 0; place < enemies.size(); ++place) {
        enemies[place].spawnTime = group.spawnTime + group.spawnRate * place;
        spawnDatas.push_back(enemies[place]);
    }
}

void EnemySpawner::PlaceMoneyHolders(bool wanted) {
    auto points = map->GetAllSpecialPoint(SpecialPointType::MoneyHolderEnemy);
    if (!wanted) return;
    ListExt::Shuffle(points);
    // Keeps the remote count within the points there are: with 3 points, 5 gives 3 and -1 gives
    // none.
    points.resize(std::clamp<int>(RemoteManager::Instance().SpawnInterWaveCount(), 0, points.size()));
    for (const auto& point : points) CreateEnemy(EnemyType::EnemyDiamond, point->GetTransform().Position());
}

void EnemySpawner::SpawnEnemy(const SpawnData& data) {
    CreateEnemy(data.enemyType, PickGate(data.gateIndex).GetTransform().Position());
}

// Needs at least one gate, which `OnFixedUpdate` checks before it spawns.
const SpawnGate& EnemySpawner::PickGate(int gateIndex) const {
    const auto& gates = map->SpawnGates();
    const int count = static_cast<int>(gates.size());
    // With three gates, 0 to 2 name a gate directly, while -1 or 3 draws gate 1 or 2.
    if (gateIndex >= 0 && gateIndex < count) return *gates[gateIndex];
    // The draw leaves out the first main road, unless it is the only gate.
    return *gates[count < 2 ? 0 : Random::Range(1, count)];
}

void EnemySpawner::SpeedUp() {
    if (spawnDatas.empty()) return;
    // Shifts the whole queue so that its front is due now and the gaps stay. With the timer at 4,
    // times of 10 and 12 become 4 and 6.
    const float wait = spawnDatas.front().spawnTime - spawnTimer;
    for (SpawnData& data : spawnDatas) data.spawnTime -= wait;
}

void EnemySpawner::EndWave() {
    spawnDatas.clear();
    // No map is held until a first schedule has been made.
    if (map) map->SpawnGates().clear();
}
