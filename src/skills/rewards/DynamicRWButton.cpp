/*
 * Turns a press into a request for a rewarded advertisement and passes the outcome to the
 * controller. Availability freezes the arrow, a finished advertisement pays, and any other result
 * leaves by the plain claim.
 */
#include "skills/rewards/DynamicRWButton.h"

#include "framework/game/GameManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/services/RewardedAdResult.h"
#include "platform/ui/RectTransform.h"
#include "skills/rewards/DynamicRewardedController.h"

void DynamicRWButton::OnPointerDown(const PointerEvent& /*event*/) {
    // Once the reward is frozen or the panel is leaving, a press asks for nothing.
    if (!rewardedController->IsSwinging()) return;
    const auto onAvailability = [this](bool available) {
        // With none available the arrow swings on, and the player may press again.
        if (available) rewardedController->HasRewardedProcess();
    };
    const auto onResult = [this](RewardedAdResult result) {
        if (result == RewardedAdResult::Finished) {
            rewardedController->OnRewardedComplete();
        } else {
            rewardedController->OnRewardedSkipped();
        }
    };
    GameManager::Instance().ShowRewardedAD(EventMessageType::dynamic_reward_button,
                                           EventMessageType::dynamic_reward_panel,
                                           GetComponent<RectTransform>(), onAvailability, onResult);
}
