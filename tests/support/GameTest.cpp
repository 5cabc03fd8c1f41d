/*
 * Plays the real game for a test: it launches the main scene, starts and wins waves, and turns
 * points on the screen into presses and releases. Each press and release runs a frame, so that the
 * game handles it before the test goes on. Waves start by a tap on open ground, and the helpers
 * that start one launch the game if that has not been done.
 */
#include "support/GameTest.h"

#include "content/Content.h"
#include "enemies/core/EnemyBaseController.h"
#include "flow/map/LevelController.h"
#include "flow/spawning/EnemySpawner.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/managers/PrefabManager.h"
#include "platform/input/InputQueue.h"
#include "platform/input/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace {

Vec2 OpenGround() {
    return {Screen::Width() * 0.5f, Screen::Height() * 0.5f};
}

}  // namespace

void GameTest::Launch() {
    RegisterContent();
    engine->LoadScene("Main");
    RunFrames();
    launched = true;
}

void GameTest::Relaunch() {
    RestartEngine();
    Launch();
}

void GameTest::StartWave() {
    if (!launched) Launch();
    Tap(OpenGround());
    RunSeconds(0.12f);
    ASSERT_TRUE(GameManager::Instance().ExecuteGame());
}

void GameTest::StartEmptyWave() {
    if (!launched) Launch();
    // Off before the tap, so that no frame of the wave can spawn an enemy.
    Scene::FindFirst<EnemySpawner>()->SetEnabled(false);
    StartWave();
}

void GameTest::LetWaveEnd() {
    const Ref<EnemySpawner> spawner = Scene::FindFirst<EnemySpawner>();
    spawner->SetEnabled(false);
    // Spawning counts as finished while the spawner is off, or on with nothing left in its
    // schedule.
    ActionManager::IsSpawningFinish = [spawner] {
        return !spawner->IsEnabled() || spawner->SpawnDatas().empty();
    };
    GameManager::Instance().GameWin.Attach([spawner] { spawner->SetEnabled(true); });
    // Raised last, since the check may win the wave at once and needs both handlers in place.
    ActionManager::CheckGameStatus.Raise();
}

void GameTest::WinWave() {
    GameManager::Instance().GameWin.Raise();
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().ExecuteGame(); }));
}

EnemyBaseController& GameTest::Spawn(EnemyType type, float x, float z) {
    const GameManager& game = GameManager::Instance();
    EnemyBaseController& enemy = game.PrefabManager().GetEnemy(type, {x, 0.5f, z}, FromEuler({0, 180, 0}));
    enemy.Init(game.MaterialManager().enemyColor);
    return enemy;
}

LevelController& GameTest::Map() {
    return *ActionManager::LevelController();
}

void GameTest::Press(Vec2 screenPoint) {
    const EventSystem& interface = EventSystem::Current();
    // Open ground passes at once; otherwise frames run until the object on top has been seen.
    const bool seen = RunUntil([&] {
        const auto hits = interface.RaycastAll(screenPoint);
        return hits.empty() || interface.HasBeenSeen(*hits.front());
    });
    ASSERT_TRUE(seen) << "What lies at " << screenPoint.x << ", " << screenPoint.y << " keeps moving";
    pointer = screenPoint;
    InputQueue::Press(pointer);
    RunFrames();
}

void GameTest::Release() {
    InputQueue::Release(pointer);
    RunFrames();
}

void GameTest::Tap(Vec2 screenPoint) {
    Press(screenPoint);
    Release();
}

void GameTest::Tap(const std::string& objectName) {
    for (const auto& rect : Scene::FindAll<RectTransform>()) {
        if (rect->Object().name == objectName) return Tap(ScreenCenterOf(*rect));
    }
    FAIL() << "'" << objectName << "' is not on the screen";
}

void GameTest::Throw() {
    Press(OpenGround());
    // Held for a few frames, so that it is a pull and not a tap.
    RunFrames(5);
    Release();
}
