/*
 * Shows one upgrade record from the panel's list and sells its next level. A click takes the path,
 * money or advertisement, that the last refresh chose. Both paths end in Upgrade, which overwrites
 * the record in place and raises OnUpgrade, and that notification brings the card back to Refresh
 * for its new price and texts. An accepted offer of the same type freezes the card, because its
 * flag makes both refresh methods return at once.
 */
#include "skills/upgrades/UpgradeButton.h"

#include "flow/money/Earnings.h"
#include "foundation/enums/EnumExt.h"
#include "foundation/log/Log.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "framework/hub/SavedUpgrade.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "framework/types/EventMessageType.h"
#include "framework/types/OfferDataScriptable.h"
#include "platform/services/Haptics.h"
#include "platform/services/RewardedAdResult.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skills/upgrades/UpgradeRules.h"

namespace {

constexpr float PressedScale = 0.9f;
constexpr float PressSeconds = 0.1f;
constexpr char MaxText[] = "MAX";

std::string LevelText(int level) {
    return "lvl " + std::to_string(level);
}

}  // namespace

void UpgradeButton::OnCreate() {
    upgradeButtonImage = GetComponent<Image>();
}

void UpgradeButton::OnFirstFrame() {
    defaultButtonScale = GetTransform().LocalScale();
    buttonData = SavedUpgrade(buttonType);
    if (!buttonData) {
        // Without a record the card hides and attaches no handler, so the methods that those
        // handlers reach can use buttonData without a null check.
        Varnook::Log::Message("Income button data null");
        Object().SetActive(false);
        return;
    }

    for (const auto& button : upgradeButtons)
        button->onClick.Attach(this, &UpgradeButton::OnUpgradeButtonClick);
    ActionManager::OnUpgrade.Attach(this, [this](const UpgradeData&) { Refresh(); });
    ActionManager::OnMoneyChanged.Attach(this, &UpgradeButton::RefreshAvailability);
    ActionManager::OnOfferAccepted.Attach(this, &UpgradeButton::OnOfferAccepted);
    Refresh();
}

void UpgradeButton::OnPointerDown(const PointerEvent&) {
    // The first button speaks for all of them, since SetInteractable gives every button the same
    // state. The list must not be empty.
    if (!upgradeButtons.front()->interactable) return;
    Tween::Kill(*this);
    // Starts from the stored scale and not the present one, so that a press which interrupts
    // another tween cannot make the card shrink step by step. The two yoyo loops go down to nine
    // tenths and back.
    Tween::Scale(GetTransform(), defaultButtonScale * PressedScale, PressSeconds)
        .From(defaultButtonScale)
        .Eased(Ease::InOutQuad)
        .Loops(2, LoopType::Yoyo)
        .Id(*this);
}

void UpgradeButton::OnPointerUp(const PointerEvent&) {
    if (!upgradeButtons.front()->interactable) return;
    Tween::Kill(*this);
    Haptics::Play(HapticImpact::Soft);
    Tween::Scale(GetTransform(), defaultButtonScale, PressSeconds).Eased(Ease::Linear).Id(*this);
}

void UpgradeButton::Refresh() {
    if (temporarilyNotAvailable) return;
    // The cost is worked out again from the present remote values, so a changed price formula also
    // reaches a record that was saved with an older cost.
    buttonData->cost = UpgradeRules::Price(*buttonData);
    upgradeLevelText->text = LevelText(buttonData->level);
    upgradePriceText->text = "$" + std::to_string(buttonData->cost);
    upgradeNameText->text = Varnook::EnumExt::ToDescription(buttonType);
    // Has to come after the price text is written, because a count card at its highest level
    // replaces that text with MAX.
    RefreshAvailability();
}

void UpgradeButton::RefreshAvailability() {
    if (temporarilyNotAvailable) return;
    if (buttonType == UpgradeType::Count) {
        RefreshCountState();
    } else if (buttonType == UpgradeType::Range || buttonType == UpgradeType::Income) {
        // These cards stay clickable when money is short, and only change what a click does. With
        // a cost of 100, a balance of 99 offers the advertisement and 100 sells for money.
        SetRewardedMode(PrefManager::GetMoney() < buttonData->cost);
    }
}

void UpgradeButton::RefreshCountState() {
    const bool atMax = buttonData->level >= UpgradeRules::MaxCountLevel;
    const bool forSale = !atMax && PrefManager::GetMoney() >= buttonData->cost;
    SetInteractable(forSale);
    upgradePriceText->color = forSale ? upgradeNameActiveColor : upgradeNameNotInteractableColor;
    upgradeLevelText->color = upgradePriceText->color;
    if (atMax) upgradePriceText->text = MaxText;
    // Levels count from 1 and sprites from 0, so level 4, the highest, needs a fourth sprite; at()
    // throws if the list is shorter.
    upgradeIcon->sprite = upgradeCountSprites.at(buttonData->level - 1);
    // The flag starts out true, so without this a click on a count card would go to the
    // advertisement.
    SetRewardedMode(false);
}

void UpgradeButton::SetRewardedMode(bool rewarded) {
    isRWButton = rewarded;
    upgradePriceText->SetEnabled(!rewarded);
    rwButtonGO->SetActive(rewarded);
}

void UpgradeButton::SetInteractable(bool interactable) {
    for (const auto& button : upgradeButtons) button->interactable = interactable;
}

void UpgradeButton::OnUpgradeButtonClick() {
    isRWButton ? BuyWithAdvertisement() : BuyWithMoney();
}

// Does not compare the balance with the price itself. It relies on the last refresh, which sends a
// click here only when the money covered the cost.
void UpgradeButton::BuyWithMoney() {
    const int price = buttonData->cost;
    PrefManager::ChangeMoney(-static_cast<float>(price));
    AnalyticsManager::Instance().TransactionEvent(EventMessageType::money, -price, Earnings::WholeMoney(),
                                                  VarnEnum::GetUpgradePanelEventType(buttonType, false));
    Upgrade(false);
}

void UpgradeButton::BuyWithAdvertisement() {
    const auto onAvailability = [this](bool available) {
        if (available) SetInteractable(false);
    };
    const auto onResult = [this](RewardedAdResult result) {
        // Runs whatever the result, because no refresh makes a Range or Income card interactable
        // again. Only a finished advertisement earns the upgrade.
        SetInteractable(true);
        if (result == RewardedAdResult::Finished) Upgrade(true);
    };
    GameManager::Instance().ShowRewardedAD(VarnEnum::GetUpgradePanelEventType(buttonType, true),
                                           EventMessageType::upgrade_button, GetComponent<RectTransform>(),
                                           onAvailability, onResult);
}

void UpgradeButton::Upgrade(bool rewarded) {
    AnalyticsManager::Instance().ButtonEvent(VarnEnum::GetUpgradePanelEventType(buttonType, rewarded),
                                             EventMessageType::upgrade_button);
    *buttonData = UpgradeRules::Upgraded(*buttonData);
    // Raised only after the record has been replaced: the panel's handler writes the list to the
    // disk, and this card's handler redraws from the same record.
    ActionManager::OnUpgrade.Raise(*buttonData);
    GameSound::Play(AudioType::Purchase);
}

void UpgradeButton::OnOfferAccepted(const OfferDataScriptable& offer) {
    if (offer.OfferType() != buttonType) return;
    temporarilyNotAvailable = true;
    // Keeps the offered value and level out of the file: UpgradeSave::Write puts back the stored
    // record for one marked like this.
    buttonData->notSave = true;
    buttonData->value = static_cast<float>(offer.OfferedUpgradeValue());
    buttonData->level = offer.OfferedUpgradeMaxLevel();

    SetInteractable(false);
    SetRewardedMode(false);
    // The texts are set here directly, since Refresh now returns before it reaches them.
    upgradeLevelText->text = LevelText(buttonData->level);
    upgradePriceText->text = MaxText;
    for (const auto& text : {upgradeNameText, upgradePriceText, upgradeLevelText}) {
        text->color = upgradeNameNotInteractableColor;
    }
}
