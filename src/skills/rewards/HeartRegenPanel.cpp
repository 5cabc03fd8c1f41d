/*
 * Offers healing at a remote percentage for nothing, or in full for an advertisement. The labels
 * are written before the panel opens, and the free button heals, logs and closes.
 */
#include "skills/rewards/HeartRegenPanel.h"

#include <fmt/core.h>

#include "flow/base/BaseController.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/ui/Text.h"

void HeartRegenPanel::Offer() {
    standardRegenText->text = fmt::format("+{}%", RemoteManager::Instance().HeartRegenHPValue());
    getStandardRegenText->text = standardRegenText->text;
    getFullRegenText->text = "100%";
    Open();
}

void HeartRegenPanel::OnFreeButton() {
    // Read afresh, not from the label, so the two agree as long as the remote value stays the same
    // while the panel is open.
    BaseController::Instance()->CollectableHeartRegen(RemoteManager::Instance().HeartRegenHPValue());
    AnalyticsManager::Instance().ButtonEvent(EventMessageType::heart_panel_get_health_button,
                                             EventMessageType::heart_regen_panel);
    Close();
}

void HeartRegenPanel::OnAdButton() {
    ShowAdvertisement(EventMessageType::heart_panel_full_health_rw_button,
                      EventMessageType::heart_regen_panel,
                      [] { BaseController::Instance()->CollectableHeartRegen(BaseController::FullRegen); });
}
