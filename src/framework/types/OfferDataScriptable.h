#pragma once

#include "framework/types/UpgradeType.h"
#include "platform/ui/Sprite.h"

/// An upgrade lent for one scene. The upgrade buttons honour an accepted offer, but the game makes none.
class OfferDataScriptable {
public:
    UpgradeType OfferType = UpgradeType::Count;
    int OfferedUpgradeMaxLevel = 0;
    int OfferedUpgradeValue = 0;
    Sprite OfferSprite;
    std::string OfferInfoText;
    int OfferInfoFontSize = 0;
};
