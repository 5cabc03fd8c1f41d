#pragma once

#include "skills/rewards/PickupPanel.h"

class Text;

/// Opened by a heart: heals the base a little for nothing, or fully for an advertisement.
class HeartRegenPanel : public PickupPanel {
public:
    HeartRegenPanel() : PickupPanel(CollectableItemType::Heart) {}

    Ref<Text> getStandardRegenText;
    Ref<Text> getFullRegenText;
    Ref<Text> standardRegenText;

private:
    void Offer() override;
    void OnFreeButton() override;
    void OnAdButton() override;
};
