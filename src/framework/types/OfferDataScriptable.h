#pragma once

#include "framework/types/UpgradeType.h"
#include "platform/ui/Sprite.h"

/// An upgrade lent for one scene. The upgrade buttons honour an accepted offer, but the game makes none.
class OfferDataScriptable {
public:
    UpgradeType OfferType() const { return offerType; }
    int OfferedUpgradeMaxLevel() const { return offeredUpgradeMaxLevel; }
    int OfferedUpgradeValue() const { return offeredUpgradeValue; }
    const Sprite& OfferSprite() const { return offerSprite; }
    const std::string& OfferInfoText() const { return offerInfoText; }
    int OfferInfoFontSize() const { return offerInfoFontSize; }

    UpgradeType offerType = UpgradeType::Count;
    int offeredUpgradeMaxLevel = 0;  ///< The level it grants.
    int offeredUpgradeValue = 0;     ///< The value it grants.
    Sprite offerSprite;
    std::string offerInfoText;
    int offerInfoFontSize = 0;
};
