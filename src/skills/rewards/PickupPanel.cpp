/*
 * Offers a choice between a free and an advertised reward after the matching pick-up is collected.
 * The collected event starts a sequence that waits for normal time and then calls the subclass's
 * `Offer`; `Open` pauses the game and `Close` resumes it, so the two must stay paired. `SetShown`
 * keeps the panel, its background, the global UI flag and the skill controls in step.
 */
#include "skills/rewards/PickupPanel.h"

#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/hud/UISizeSetter.h"
#include "platform/services/RewardedAdResult.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float OpeningSeconds = 0.25f;

}  // namespace

void PickupPanel::OnFirstFrame() {
    freeButton->onClick.Attach(this, [this] { OnFreeButton(); });
    adButton->onClick.Attach(this, [this] { OnAdButton(); });
    ActionManager::OnCollectableItemInteract.Attach(this, [this](CollectableItemType collected) {
        if (collected == pickup) StartSequence(OfferWhenTimeRuns());
    });
    GetComponentInChildren<UISizeSetter>(true)->SetSize();
    // Must be read before `Open` first runs, because its tween starts the scale from 0.
    panelScale = panelGO->GetTransform().LocalScale();
}

// The scale must be exactly 1, so a game slowed to 0.5 also holds the offer back. A chapter that
// has ended by then drops it.
Sequence PickupPanel::OfferWhenTimeRuns() {
    while (Time::Scale() != 1) co_await NextFrame();
    if (!GameManager::Instance().IsChapterOver()) Offer();
}

Tween PickupPanel::Open() {
    GameManager::Instance().Pause();
    SetShown(true);
    // Unscaled, because the game is already paused while the panel grows.
    return Tween::Scale(panelGO->GetTransform(), panelScale, OpeningSeconds)
        .From(0)
        .Eased(Ease::OutBack)
        .Unscaled();
}

void PickupPanel::Close() {
    GameManager::Instance().Resume();
    SetShown(false);
}

void PickupPanel::ShowAdvertisement(EventMessageType button, EventMessageType source,
                                    std::function<void()> reward, const std::function<void()>& onAvailable) {
    const auto onAvailability = [&](bool available) {
        if (!available) return;
        SetInteractable(false);
        if (onAvailable) onAvailable();
    };
    // Owns `reward`, so it can run after this function has returned. The buttons are enabled again
    // here for the next offer.
    const auto onResult = [this, reward = std::move(reward)](RewardedAdResult result) {
        if (result == RewardedAdResult::Finished) reward();
        SetInteractable(true);
        Close();
    };
    GameManager::Instance().ShowRewardedAD(button, source, adButton->GetComponent<RectTransform>(),
                                           onAvailability, onResult);
}

void PickupPanel::SetShown(bool shown) {
    ActionManager::IsAnyUIActivated = [shown] { return shown; };
    ActionManager::ControlSkillStatus.Raise(!shown);
    panelGO->SetActive(shown);
    panelBG->SetActive(shown);
}

void PickupPanel::SetInteractable(bool on) {
    freeButton->interactable = on;
    adButton->interactable = on;
}
