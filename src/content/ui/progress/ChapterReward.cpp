/*
 * Builds the multiplier offer of the victory card as a tree of UI objects and wires its parts into
 * one DynamicRewardedController. The gauge and the ad button come first, then the button beneath
 * them, and last the coin shower, which starts at the ad button and so needs it to exist. The
 * shower refers to its coin by a template name, and the coin's own builder is registered
 * separately under the same constant.
 */
#include "content/ui/progress/ChapterReward.h"

#include <array>

#include "content/ui/Hud.h"
#include "content/ui/kit/Widgets.h"
#include "skills/rewards/DynamicRWButton.h"
#include "skills/rewards/DynamicRewardMultiplier.h"
#include "skills/rewards/DynamicRewardedController.h"
#include "skills/rewards/MoneyParticle.h"

using namespace Ui;

namespace {

constexpr char RewardCoin[] = "RewardCoin";

// The gauge's picture is an arc about a point far below it; these follow the picture.
constexpr Vec2 GaugeSize{800, 240};
constexpr Vec2 ArcCenter{0, -800};
// Both radii count from the arc's centre, 800 below the gauge's middle: at angle 0 a slot sits 40
// above the middle and the pointer 52 below it. At 19.25 degrees a slot is about 277 to the side
// and 7 below the middle.
constexpr float SlotRadius = 840;
constexpr float PointerRadius = 748;
constexpr float SwingDegrees = 23;
// The texts join the controller's list in this order, so moving an angle here also changes the
// index of its text.
constexpr std::array SlotAngles{19.25f, 9.75f, 0.6f, -8.75f, -18.9f};

/// Turned about the middle of the arc.
SceneObject& AddArm(SceneObject& gauge, std::string name, float degrees) {
    // The group has no size and serves as a pivot: a child placed straight up by a radius is
    // carried round the arc and tilted with it.
    SceneObject& arm = AddGroup(gauge, std::move(name), At(ArcCenter, {}));
    arm.GetTransform().SetLocalEulerAngles({0, 0, degrees});
    return arm;
}

void BuildGauge(SceneObject& offer, DynamicRewardedController& reward) {
    reward.baseImage = AddImage(offer, "reward/gauge", At({0, 222}, GaugeSize));
    SceneObject& gauge = reward.baseImage->Object();
    for (const float angle : SlotAngles) {
        Text& slot = AddLabel(AddArm(gauge, "Slot", angle), {}, 76, At({0, SlotRadius}, {120, 100}));
        slot.Object().AddComponent<DynamicRewardMultiplier>();
        reward.multiplierTexts.emplace_back(slot);
    }
    SceneObject& arrow = AddArm(gauge, "ArrowPivot", 0);
    AddIcon(arrow, "reward/pointer", At({0, PointerRadius}, Vec2(92)));
    // The controller gets the pivot, not the icon, because turning the icon would spin it on the
    // spot.
    reward.arrowPivotTransform = arrow.GetTransform();
    reward.rotationBorder = SwingDegrees;
}

void BuildAdButton(SceneObject& offer, DynamicRewardedController& reward) {
    Button& button = AddButton(offer, "MultiplyButton", Palette::Purple, At({0, -40}, {560, 196}));
    AddAdBadge(button.Object(), At(Anchor::Left, {92, 7}, Vec2(108)));
    AddIcon(button.Object(), "icons/coin", At(Anchor::Right, {-88, 7}, Vec2(100)));
    reward.dynamicRWButtonText = AddLabel(button.Object(), {}, 88, At({0, 8}, {270, 150}));
    reward.dynamicRWButton = button;
    button.Object().AddComponent<DynamicRWButton>().rewardedController = reward;
}

/// With a money counter of its own, since the backdrop dims the one on the HUD.
void BuildShower(SceneObject& panel, Transform& start) {
    Transform& coin = BuildMoneyCounter(panel);
    // On the canvas, so that the coins fly over the panel's title too.
    SceneObject& canvas = panel.GetTransform().Root().Object();
    auto& shower = AddGroup(canvas, "CoinShower").AddComponent<MoneyParticle>();
    shower.StartPos = start;
    shower.TargetPos = coin;
    shower.Money = {RewardCoin};
    // The counter hands back its coin, so the text is looked up from the coin's parent.
    shower.moneyText = coin.Parent()->Object().GetComponentInChildren<Text>();
}

}  // namespace

void BuildChapterReward(SceneObject& card) {
    SceneObject& root = AddGroup(
        card, "ChapterReward", At(Anchor::Bottom, {0, ChapterRewardHeight / 2}, {800, ChapterRewardHeight}));
    auto& reward = root.AddComponent<DynamicRewardedController>();
    SceneObject& offer = AddGroup(root, "Offer");
    BuildGauge(offer, reward);
    BuildAdButton(offer, reward);
    // A child of the root and not of the offer, so hiding the offer leaves this button in place.
    reward.getButton = AddTextButton(root, "NextButton", "NEXT", Palette::Green, At({0, -232}, {420, 168}));
    // The shower's money counter hangs on the card's parent, so the card must already be attached
    // to its panel.
    BuildShower(card.GetTransform().Parent()->Object(), reward.dynamicRWButton->GetTransform());
}

void RegisterRewardCoin() {
    Templates::Register(RewardCoin, [](SceneObject& coin) {
        coin.layer = Layers::Ui;
        Place(coin, At({}, Vec2(170)));
        coin.GetTransform().SetLocalEulerAngles({0, 0, 150});
        AddIcon(coin, "icons/coin", Stretch());
    });
}
