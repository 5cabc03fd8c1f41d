/*
 * Keeps the scene waiting behind the button until it is tapped, then raises `GameStart` and starts
 * the ad timer.
 */
#include "flow/panels/PlayButton.h"

#include "framework/ads/AdvertisementManager.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/ui/Button.h"

void PlayButton::OnFirstFrame() {
    GetComponent<Button>()->onClick.Attach(this, &PlayButton::StartGame);
    ActionManager::IsAnyUIActivated = [] { return true; };
    AdvertisementManager::Instance().CheckBannerArea();
}

void PlayButton::StartGame() {
    PrefManager::SetByPass(false);
    Object().SetActive(false);
    // Replaced before `GameStart` is raised, so that its handlers already get false.
    ActionManager::IsAnyUIActivated = [] { return false; };
    GameManager::Instance().GameStart.Raise();
    AdvertisementManager::Instance().StartTimer();
}
