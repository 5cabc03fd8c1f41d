/*
 * Plays the giant banner when the game or a wave starts, provided that the active level is of a
 * giant type; other waves are ignored.
 */
#include "flow/panels/LevelInfoController.h"

#include "flow/panels/Banners.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/types/AudioType.h"
#include "platform/ui/Image.h"

void LevelInfoController::OnFirstFrame() {
    // Kept from the start, because `Banners::Play` animates the scale and a value read in
    // mid-animation would be wrong.
    defaultScale = levelInfoImage->GetTransform().LocalScale();
    GameManager::Instance().GameStart.Attach(this, &LevelInfoController::AnnounceWave);
    ActionManager::OnWaveStarted.Attach(this, &LevelInfoController::AnnounceWave);
}

void LevelInfoController::AnnounceWave() {
    if (!Banners::IsGiantWave(GameManager::Instance().LevelManager().activeLevelData.levelType)) return;
    levelInfoImage->SetEnabled(true);
    levelInfoImage->sprite = levelInfoSprites.at(GiantBanner);
    // Takes its size from the sprite, so it must follow the assignment.
    levelInfoImage->SetNativeSize();
    Banners::Play(*levelInfoImage, defaultScale, AudioType::GiantBanner);
}
