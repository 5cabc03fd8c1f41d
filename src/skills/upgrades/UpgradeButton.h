#pragma once

#include "framework/types/UpgradeData.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Sprite.h"

class Button;
class Image;
class OfferDataScriptable;
class Text;

/// The card of one launcher upgrade. It sells the next level for money or, for Range and Income when money
/// is short, for a rewarded advertisement.
class UpgradeButton : public GameComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    bool IsRWButton() const { return isRWButton; }

    UpgradeType buttonType = UpgradeType::Count;
    Ref<Text> upgradeLevelText;
    Ref<Text> upgradeNameText;
    Ref<Text> upgradePriceText;
    Ref<SceneObject> rwButtonGO;  ///< Shown in place of the price.
    Ref<Image> upgradeIcon;
    std::vector<Sprite> upgradeCountSprites;  ///< By level, from 1.
    std::vector<Ref<Button>> upgradeButtons;
    Ref<Image> upgradeButtonImage;  ///< Its own image, found when it is created.
    Color upgradeNameActiveColor;
    Color upgradeNameDeactiveColor;  ///< Not used: a card that cannot sell greys out.
    Color upgradeNameNotInteractableColor;

private:
    void Refresh();
    void RefreshAvailability();
    void RefreshCountState();
    void SetRewardedMode(bool rewarded);
    void SetInteractable(bool interactable);

    void OnUpgradeButtonClick();
    void BuyWithMoney();
    void BuyWithAdvertisement();
    void Upgrade(bool rewarded);
    void OnOfferAccepted(const OfferDataScriptable& offer);

    UpgradeData* buttonData = nullptr;  ///< In the upgrade panel's list.
    Vec3 defaultButtonScale{1};
    bool isRWButton = true;
    bool temporarilyNotAvailable = false;
};
