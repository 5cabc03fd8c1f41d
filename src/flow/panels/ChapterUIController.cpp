/*
 * Fills the chapter header from the active level data, on the first frame and again whenever a
 * wave is loaded. The start of the game also plays the chapter jingle, unless the wave is a giant
 * one.
 */
#include "flow/panels/ChapterUIController.h"

#include <fmt/core.h>

#include "flow/panels/Banners.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/types/AudioType.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ChapterUIController::OnFirstFrame() {
    ActionManager::OnWaveLoaded.Attach(this, &ChapterUIController::Refresh);
    GameManager::Instance().GameStart.Attach(this, &ChapterUIController::AnnounceStart);
    // Fills the header now instead of waiting for the next `OnWaveLoaded`.
    Refresh();
}

// A giant wave's banner announces its start with a horn of its own, which the chapter's jingle would only
// blur.
void ChapterUIController::AnnounceStart() {
    if (!Banners::IsGiantWave(GameManager::Instance().LevelManager().activeLevelData.levelType))
        GameSound::Play(AudioType::ChapterBanner);
}

void ChapterUIController::Refresh() {
    const LevelManager& levels = GameManager::Instance().LevelManager();
    const LevelFunnelData& wave = levels.activeLevelData;
    chapterNameText->text = fmt::format("CHAPTER {}", wave.chapterIndex);
    chapterLevelText->text = fmt::format("{}-{}", wave.chapterIndex, wave.chapterLevelIndex);
    // Wave 3 of 10 fills 0.3 of the bar. The cast prevents integer division, and a total of 0
    // counts as 1 so that nothing is divided by zero.
    chapterFillImage->SetFillAmount(static_cast<float>(wave.chapterLevelIndex) /
                                    std::max(levels.ChapterTotalLevelCount(), 1));
}
