/*
 * Sets the level and registers the content before the scene loads, then runs one frame.
 */
#include "RunningGame.h"

#include "content/Content.h"
#include "framework/game/VarnUtil.h"
#include "framework/saves/PrefManager.h"
#include "platform/time/Time.h"

RunningGame::RunningGame(int level) {
    PrefManager::SetLevel(level);
    RegisterContent();
    engine.LoadScene(VarnUtil::MAIN_SCENE);
    RunFrame(Time::FixedDeltaTime);
}
