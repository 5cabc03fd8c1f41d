/*
 * Drives the game by raising its events on a clock that runs only while the game is being played
 * and not paused. The first `Direct` attaches to the loaded game; after that the clock decides
 * between experience, a win and the final blow. Losing sets the clock back to zero, so the tour is
 * over once time runs again after the retry.
 */
#include "game/Tour.h"

#include "flow/spawning/EnemySpawner.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/scene/Scene.h"
#include "platform/services/AdNetwork.h"
#include "platform/time/Time.h"

namespace {

constexpr int Wins = 3;
constexpr float ExperienceSeconds = 1;
constexpr float WaveSeconds = 3;
constexpr int Reward = 120;
constexpr float CrushingBlow = 1e6f;

}  // namespace

void Tour::Direct() {
    if (!game) WatchScene();
    if (!game->ExecuteGame() || Time::Scale() == 0) return;
    waveSeconds += Time::DeltaTime();
    if (waveSeconds < ExperienceSeconds) ActionManager::OnExperienceCollect.Raise();
    if (waveSeconds < WaveSeconds) return;

    waveSeconds = 0;
    if (wins == Wins) return ActionManager::OnEnemyHitBase.Raise(EventMessageType::chibi_enemy, CrushingBlow);
    ++wins;
    // Set before the win is raised, so that its handlers already find the reward.
    ActionManager::TotalEarnedMoney = [] { return Reward; };
    game->GameWin.Raise();
}

void Tour::WatchScene() {
    game = GameManager::Instance();
    // The handler keeps this tour's address, so the tour must stay in place from here on.
    game->GameFail.Attach([this] {
        lost = true;
        waveSeconds = 0;
    });
    // The robot would take every revive that the remote values allow.
    ActionManager::OnRevive.Attach(&*game, [] { AdNetwork::Current().mode = AdNetwork::Mode::None; });
    Scene::FindFirst<EnemySpawner>()->SetEnabled(false);
}
