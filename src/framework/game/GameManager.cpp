/*
 * Moves a wave through its course: events raised on the manager reach handlers that set its flags
 * and the game state, and each change of state goes out through `ActionManager`, where the time
 * scale follows it. `WakeUp` binds the managers before it initializes any, and attaches the
 * handlers last. A win takes two steps: `Game_Win` marks it, and `NextLevel` stores it and picks
 * between a new map in this scene and a reload. The state lies outside the instance, while the
 * flags and the pause record belong to it.
 */
#include "framework/game/GameManager.h"

#include <utility>

#include "foundation/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/game/VarnUtil.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/managers/AudioManager.h"
#include "framework/managers/ColorManager.h"
#include "framework/managers/EnvironmentManager.h"
#include "framework/managers/ManagerSlot.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/ParticleManager.h"
#include "framework/managers/PrefabManager.h"
#include "framework/managers/SpriteManager.h"
#include "framework/managers/SystemControlManager.h"
#include "framework/saves/DataManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/scene/CreateOnFirstUse.h"
#include "platform/core/EngineReset.h"
#include "platform/time/Time.h"

namespace {

Ref<GameManager> instance;
GameState gameState = GameState::GameInitialized;
// Writes the variable directly, so this reset raises no `OnGameStateChanged`.
const EngineReset resetState([] { gameState = GameState::GameInitialized; });

// Runs as a handler of `OnGameStateChanged`. Only `GameStopped` freezes time; every other named
// state sets the scale to 1, and a number that names no state leaves it alone.
void ApplyTimeScale(GameState state) {
    if (Varnook::EnumExt::IsDefined(state)) Time::SetScale(state == GameState::GameStopped ? 0 : 1);
}

}  // namespace

/// Bound in this order.
struct GameManager::Managers {
    // The leading `::` is needed here: inside `GameManager` these names mean its accessors.
    ManagerSlot<::AudioManager> audio;
    ManagerSlot<::ColorManager> color;
    ManagerSlot<::DataManager> data;
    ManagerSlot<::LevelManager> level;
    ManagerSlot<::ParticleManager> particle;
    ManagerSlot<::PrefabManager> prefab;
    ManagerSlot<::SpriteManager> sprite;
    ManagerSlot<::SystemControlManager> systemControl;
    ManagerSlot<::MaterialManager> material;
    ManagerSlot<::EnvironmentManager> environment;

    void Bind() {
        BindManagers(audio, color, data, level, particle, prefab, sprite, systemControl, material,
                     environment);
    }
};

GameManager::GameManager() : managers(std::make_unique<Managers>()) {}

GameManager::~GameManager() = default;

GameManager& GameManager::Instance() {
    return CreateOnFirstUse(instance, &GameManager::WakeUp);
}

void GameManager::WakeUp() {
    managers->Bind();
    if (!managers->level) Varnook::Log::Message("Level Manager Scriptable not found!", Varnook::Colors::red);
    managers->level.Initialize();
    managers->data.Initialize();
    managers->particle.Initialize();
    AttachHandlers();
}

void GameManager::AttachHandlers() {
    GameInit.Attach([] { SetGameState(GameState::GameInitialized); });
    GameStart.Attach(this, &GameManager::Initialize);
    GameWin.Attach(this, &GameManager::Game_Win);
    GameFail.Attach(this, &GameManager::Game_Fail);
    FinishEnter.Attach(this, [this] { isGameFinish = true; });
    ActionManager::OnWaveLoaded.Attach(this, &GameManager::OnWaveLoaded);
    ActionManager::OnGameStateChanged.Attach(this, ApplyTimeScale);
}

GameState GameManager::GameState() {
    return gameState;
}

// During a pause the new state is only noted for `Resume`, and no event is raised. If a wave is
// won behind a panel, `WaveCompleted` waits and `GameState` still reads `GameStopped`.
void GameManager::SetGameState(::GameState state) {
    if (state == gameState) return;
    if (instance && instance->stateAfterPause) {
        instance->stateAfterPause = state;
        return;
    }
    ActionManager::OnGameStateChanged.Raise(state);
    gameState = state;
}

void GameManager::Pause() {
    // A panel that stopped the game by itself (the revive offer) must find it still stopped after a pause.
    const bool wasStopped = gameState == GameState::GameStopped;
    // Must come before `stateAfterPause` is set, or `SetGameState` would take the stop itself for
    // a state that has to wait.
    SetGameState(GameState::GameStopped);
    // A second `Pause` keeps the first record. Otherwise it would find the game stopped by the
    // first one and turn a waiting `GameContinue` into `GameStopped`.
    if (!stateAfterPause) stateAfterPause = wasStopped ? GameState::GameStopped : GameState::GameContinue;
}

void GameManager::Resume() {
    // The record is cleared before the state is set; were it still there, `SetGameState` would
    // store the state again instead of applying it. Without a pause nothing happens.
    if (const auto state = std::exchange(stateAfterPause, std::nullopt)) SetGameState(*state);
}

void GameManager::Initialize() {
    isGameStarted = true;
    SetGameState(GameState::GameStarted);
    AnalyticsManager::Instance().Start_level_Event();
}

// Takes the place of `Initialize` for the further waves of a scene, where no start tap comes: it
// reports the level start and lets `ExecuteGame` be true again.
void GameManager::OnWaveLoaded() {
    isGameFinish = false;
    AnalyticsManager::Instance().Start_level_Event();
}

bool GameManager::IsFinalWave() const {
    return LevelManager().activeLevelData.levelType == LevelType::FinalGiant;
}

void GameManager::Game_Win() {
    AnalyticsManager::Instance().Completed_level_Event();
    isGameFinish = true;
    // The flags are set before the state, so handlers of the change already see the wave as
    // finished and its win as not stored.
    isWinUnstored = true;
    if (!IsFinalWave()) return SetGameState(GameState::WaveCompleted);

    isChapterOver = true;
    ActionManager::OnChapterFinish.Raise();
    SetGameState(GameState::ChapterCompleted);
}

void GameManager::Game_Fail() {
    isGameFinish = true;
    isChapterOver = true;
    SetGameState(GameState::GameFailed);
}

void GameManager::NextLevel() {
    isWinUnstored = false;
    ActionManager::OnNextLevelCalled.Raise();
    PrefManager::SetByPass(true);
    PrefManager::IncrementLevel();
    PrefManager::SetCanOffer(true);
    PrefManager::SetCanActivateChest(true);
    // Within a chapter the scene stays and only the level is set up anew; the lines below serve
    // the last wave.
    if (!IsFinalWave()) return LevelManager().Initialize();

    AnalyticsManager::Instance().ChapterCompleteEvent();
    LevelManager().ClearChapterData();
    // Has to precede `RestartLevel`, which empties the hub: after that no handler would hear of
    // the change.
    SetGameState(GameState::WaveCompleted);
    RestartLevel();
}

void GameManager::RestartLevel() {
    // Set by hand, because the state may still be `GameStopped` and no change of state follows
    // here to restore the scale.
    Time::SetScale(1);
    ActionManager::ClearActionManagerData();
    Scene::Load(VarnUtil::MAIN_SCENE);
}

// Reloads the scene even in the middle of a chapter, unlike `NextLevel`.
void GameManager::PreviousLevel() {
    PrefManager::SetByPass(true);
    PrefManager::SetCanOffer(true);
    PrefManager::DecrementLevel();
    RestartLevel();
}

AudioManager& GameManager::AudioManager() const {
    return *managers->audio;
}

ColorManager& GameManager::ColorManager() const {
    return *managers->color;
}

DataManager& GameManager::DataManager() const {
    return *managers->data;
}

LevelManager& GameManager::LevelManager() const {
    return *managers->level;
}

ParticleManager& GameManager::ParticleManager() const {
    return *managers->particle;
}

PrefabManager& GameManager::PrefabManager() const {
    return *managers->prefab;
}

SpriteManager& GameManager::SpriteManager() const {
    return *managers->sprite;
}

SystemControlManager& GameManager::SystemControlManager() const {
    return *managers->systemControl;
}

MaterialManager& GameManager::MaterialManager() const {
    return *managers->material;
}

EnvironmentManager& GameManager::EnvironmentManager() const {
    return *managers->environment;
}
