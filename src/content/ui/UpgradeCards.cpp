/*
 * Builds a row of three hidden cards under one `UpgradePanel`. Each card is a button whose
 * `UpgradeButton` gets references to the icon, the texts and the price tag, while the panel gets
 * the list of cards and the upgrade defaults. The row's own box has no offset, because
 * `UISizeSetter` holds a position for each kind of device.
 */
#include "content/ui/UpgradeCards.h"

#include "content/ui/kit/Widgets.h"
#include "framework/hud/UISizeSetter.h"
#include "platform/storage/Assets.h"
#include "skills/upgrades/UpgradeButton.h"
#include "skills/upgrades/UpgradeDefaults.h"
#include "skills/upgrades/UpgradePanel.h"

using namespace Ui;

namespace {

constexpr Vec2 CardSize{340, 168};  ///< Any taller, and it covers the base's health on a 16:9 phone.
// A card's width and a gap of 8.
constexpr float CardPitch = 348;

/// Covers the price while the upgrade is offered for an advertisement.
SceneObject& BuildAdOffer(SceneObject& priceTag) {
    // Fills the whole tag, so the price can stay in place underneath.
    SceneObject& offer = AddFrame(priceTag, Stretch(), Palette::Purple).Object();
    AddAdBadge(offer, At({-60, 2}, Vec2(52)));
    AddLabel(offer, "FREE", 44, At({26, 1}, {116, 56}));
    return offer;
}

// `column` counts from the middle: -1 puts the card at x = -348, 0 in the centre and 1 at 348. The
// card is returned so that the caller can add what the others don't have, such as the count card's
// sprites.
UpgradeButton& BuildCard(UpgradePanel& panel, std::string name, UpgradeType type, int column, Color color,
                         std::string icon) {
    Button& button = AddButton(panel.Object(), std::move(name), color, At({column * CardPitch, 0}, CardSize));
    button.pressedScale = 1;  // The card has feedback of its own.
    SceneObject& face = button.Object();
    auto& card = face.AddComponent<UpgradeButton>();
    card.buttonType = type;
    card.upgradeButtons = {button};
    card.upgradeNameActiveColor = Color::White();
    card.upgradeNameNotInteractableColor = Palette::Grey;

    card.upgradeIcon = AddIcon(face, std::move(icon), At({-106, 28}, Vec2(100)));
    // Two columns: the icon above the level around x = -105, and the name above the price at x =
    // 52. The texts start empty.
    card.upgradeNameText = AddLabel(face, {}, 44, At({52, 45}, {200, 50}));
    card.upgradeLevelText = AddLabel(face, {}, 38, At({-104, -38}, {104, 40}));
    SceneObject& priceTag = AddFrame(face, At({52, -21}, {204, 76})).Object();
    card.upgradePriceText = AddLabel(priceTag, {}, 50, Stretch({20, 8}, {0, 1}));
    // Built after the price text, so that it is drawn over it.
    card.rwButtonGO = BuildAdOffer(priceTag);

    // Cards start hidden, and the panel knows them through `activateObjects`; a card left out of
    // that list would be missing from what the panel activates.
    face.SetActive(false);
    panel.activateObjects.emplace_back(face);
    return card;
}

}  // namespace

void BuildUpgradeCards(SceneObject& canvas) {
    // The row is 3 * 348 = 1044 wide, which fits the narrowest screen of 1080 with 18 to spare on
    // each side.
    SceneObject& row = AddGroup(canvas, "UpgradePanel", At(Anchor::Bottom, {}, {3 * CardPitch, CardSize.y}));
    // Just above each device's banner strip.
    auto& placement = row.AddComponent<UISizeSetter>();
    placement.highPhonePos = {0, 254};
    placement.lowPhonePos = {0, 236};
    placement.iPadPos = {0, 164};

    auto& panel = row.AddComponent<UpgradePanel>();
    panel.defaultUpgradeDatas = ReadUpgradeDefaults(Assets::Load("Upgrades"));
    BuildCard(panel, "CountCard", UpgradeType::Count, -1, Palette::Orange, "icons/count_1")
        .upgradeCountSprites = {{"icons/count_1"}, {"icons/count_2"}, {"icons/count_3"}, {"icons/count_4"}};
    BuildCard(panel, "RangeCard", UpgradeType::Range, 0, Palette::Blue, "icons/range");
    BuildCard(panel, "IncomeCard", UpgradeType::Income, 1, Palette::Green, "icons/income");
}
