/*
 * Reacts to a loaded wave by showing its number, unless the wave is giant, and then sets it going.
 * The start itself is the same for both kinds, and the game state changes before `OnWaveStarted`
 * is raised, so its handlers find the wave already started.
 */
#include "flow/panels/WaveInfoPanelController.h"

#include <fmt/core.h>

#include "flow/panels/Banners.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/types/AudioType.h"
#include "platform/ui/Text.h"

void WaveInfoPanelController::OnFirstFrame() {
    // Read before the first banner, so that each one is played from the same scale.
    defaultScale = waveInfoText->GetTransform().LocalScale();
    ActionManager::OnWaveLoaded.Attach(this, &WaveInfoPanelController::OnWaveLoaded);
}

void WaveInfoPanelController::OnWaveLoaded() {
    const LevelFunnelData& wave = GameManager::Instance().LevelManager().activeLevelData;
    if (!Banners::IsGiantWave(wave.levelType)) {
        waveInfoText->text = fmt::format("WAVE {}\n<size=800>COMING !</size>", wave.chapterLevelIndex);
        waveInfoText->Object().SetActive(true);
        Banners::Play(*waveInfoText, defaultScale, AudioType::WaveBanner);
    }
    ActionManager::ControlSkillStatus.Raise(true);
    GameManager::SetGameState(GameState::WaveStarted);
    ActionManager::OnWaveStarted.Raise();
}
