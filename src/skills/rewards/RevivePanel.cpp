/*
 * Runs the revive offer as a small state machine held in `stage`. A destroyed base moves it from
 * `Closed` to `Waiting`, then `Offering` once time runs normally; the button leads to
 * `ShowingAdvertisement`, and a finished advertisement back to `Closed`, ready for another fall. A
 * spent allowance, an expired countdown or an unfinished advertisement ends in `Failed`, which
 * nothing leaves.
 */
#include "skills/rewards/RevivePanel.h"

#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/services/RewardedAdResult.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTween.h"

namespace {

constexpr float OpeningSeconds = 0.35f;

}  // namespace

void RevivePanel::OnFirstFrame() {
    reviveButton->onClick.Attach(this, &RevivePanel::RequestAdvertisement);
    ActionManager::OnGameFail.Attach(this, &RevivePanel::OnBaseDestroyed);
}

void RevivePanel::OnBaseDestroyed() {
    // Only a closed panel reacts, so a repeated failure event cannot start a second offer, nor one
    // after the final failure.
    if (stage != Stage::Closed) return;
    stage = Stage::Waiting;
    StartSequence(OpenWhenTimeRuns());
}

Sequence RevivePanel::OpenWhenTimeRuns() {
    while (Time::Scale() != 1) co_await NextFrame();
    Open();
}

void RevivePanel::Open() {
    const int allowedOffers = RemoteManager::Instance().ReviveActivateCount();
    // With 2 offers allowed, the first fall makes the count 1 and hides the last-chance mark, the
    // second makes it 2 and shows it, and the third fails here. A single allowed offer is never
    // marked, and an allowance of 0 fails at once.
    if (activationCount >= allowedOffers) {
        GameManager::SetGameState(GameState::GameFailed);
        Fail();
        return;
    }

    stage = Stage::Offering;
    SetShown(true);
    fillIcon->SetFillAmount(1);
    GameManager::SetGameState(GameState::GameStopped);
    ++activationCount;
    lastChanceGO->SetActive(activationCount > 1 && activationCount == allowedOffers);

    Tween::Scale(revivePanelGO->GetTransform(), GetTransform().LocalScale(), OpeningSeconds)
        .From(0)
        .Eased(Ease::OutBack)
        .Unscaled()
        .OnComplete([this] { StartCountdown(); });
}

void RevivePanel::StartCountdown() {
    if (stage != Stage::Offering) return;  // The button was pressed while the panel grew.
    // The icon serves as the id by which `RequestAdvertisement` stops the countdown. Unscaled, so
    // that the offer runs out even while game time stands still.
    UiTween::Fill(fillIcon, 0, static_cast<float>(RemoteManager::Instance().ReviveOfferTime()))
        .Eased(Ease::Linear)
        .Unscaled()
        .Id(fillIcon)
        .OnComplete([this] { Fail(); });
}

void RevivePanel::RequestAdvertisement() {
    const auto onAvailability = [this](bool available) {
        // With nothing to show, the stage and the countdown stay as they are and the button can be
        // pressed again.
        if (!available) return;
        stage = Stage::ShowingAdvertisement;
        reviveButton->interactable = false;
        // Without this the countdown could reach `Fail` while the advertisement is on screen.
        Tween::Kill(fillIcon);
    };
    GameManager::Instance().ShowRewardedAD(EventMessageType::revive_rw_button, EventMessageType::revive_panel,
                                           reviveButton->GetComponent<RectTransform>(), onAvailability,
                                           [this](RewardedAdResult result) { OnAdvertisementEnded(result); });
}

void RevivePanel::OnAdvertisementEnded(RewardedAdResult result) {
    // The first result changes the stage, so a second one is ignored.
    if (stage != Stage::ShowingAdvertisement) return;
    reviveButton->interactable = true;
    if (result != RewardedAdResult::Finished) {
        Fail();
        return;
    }
    stage = Stage::Closed;
    SetShown(false);
    ActionManager::OnRevive.Raise();
}

void RevivePanel::Fail() {
    stage = Stage::Failed;
    GameManager::Instance().GameFail.Raise();
    SetShown(false);
}

void RevivePanel::SetShown(bool shown) {
    backdropGO->SetActive(shown);
    revivePanelGO->SetActive(shown);
    ActionManager::IsAnyUIActivated = [shown] { return shown; };
}
