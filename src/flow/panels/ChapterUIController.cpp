#include "flow/panels/ChapterUIController.h"

#include <fmt/core.h>

#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void ChapterUIController::OnFirstFrame() {
    ActionManager::OnWaveLoaded.Attach(this, &ChapterUIController::Refresh);
    GameManager::Instance().GameStart.Attach(this, [] { GameSound::Play(AudioType::ChapterBanner); });
    Refresh();
}

void ChapterUIController::Refresh() {
    const LevelManager& levels = GameManager::Instance().LevelManager();
    const LevelFunnelData& wave = levels.activeLevelData;
    chapterNameText->text = fmt::format("CHAPTER {}", wave.chapterIndex);
    chapterLevelText->text = fmt::format("{}-{}", wave.chapterIndex, wave.chapterLevelIndex);
    chapterFillImage->SetFillAmount(static_cast<float>(wave.chapterLevelIndex) /
                                    std::max(levels.ChapterTotalLevelCount(), 1));
}
