/*
 * Swings an arrow over a row of multipliers and keeps the reward in step with the slot beneath it.
 * Enabling fills the slots, shows a first amount and starts the swing, whose updates recompute
 * slot and reward. The stage goes from swinging to frozen to leaving, or straight to leaving, and
 * each way out checks it. The paid way leaves the advance to `MoneyParticle`; the plain way does
 * it here.
 */
#include "skills/rewards/DynamicRewardedController.h"

#include <algorithm>
#include <array>
#include <limits>

#include <fmt/core.h>

#include "foundation/numbers/FloatExt.h"
#include "framework/ads/AfterInterstitial.h"
#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/SpriteManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/types/AudioType.h"
#include "framework/types/EventMessageType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "skills/rewards/DynamicRewardMultiplier.h"
#include "skills/rewards/MoneyParticle.h"

namespace {

/// The smallest angle of each slot but the last.
constexpr std::array SlotEdges{14.5f, 5.f, -3.75f, -13.75f};
constexpr char SwingId[] = "Dynamic";
constexpr float SwingDelay = 0.25f;
constexpr float NormalSpeed = 100;
constexpr float ClaimGrowSeconds = 0.25f;
constexpr float PulseScale = 1.05f;
constexpr float PulseSeconds = 0.35f;
constexpr Color ChosenColor = Color::Hex(0x7D22BE);

}  // namespace

int DynamicRewardedController::SlotAt(float angle) {
    // The edges fall, so the number of edges above the angle is the slot: 20 gives 0, 10 gives 1,
    // 0 gives 2 and -20 gives 4. An angle equal to an edge stays in the earlier slot.
    return static_cast<int>(std::ranges::count_if(SlotEdges, [angle](float edge) { return angle < edge; }));
}

void DynamicRewardedController::OnCreate() {
    getButton->onClick.Attach(this, &DynamicRewardedController::GetButton);
}

void DynamicRewardedController::OnEnable() {
    ScheduleClaimButton();
    const std::vector<int> multipliers = RemoteManager::Instance().GetDynamicRewardedProbability();
    for (std::size_t i = 0; i < multiplierTexts.size(); ++i)
        multiplierTexts[i]->GetComponent<DynamicRewardMultiplier>()->SetMultiplier(multipliers.at(i));
    // Gives the button an amount during the delay before the swing. It needs the multipliers set
    // above, which start at 0.
    CheckStopPoint();
    Swing();
}

void DynamicRewardedController::ScheduleClaimButton() {
    getButton->Object().SetActive(false);
    Tween::ScaleIn(getButton->GetTransform(), ClaimGrowSeconds)
        .Eased(Ease::Linear)
        .Delay(static_cast<float>(RemoteManager::Instance().LoseButtonDelay()))
        .Id(getButton)
        .OnStart([this] { getButton->Object().SetActive(true); });
}

void DynamicRewardedController::Swing() {
    const auto turnTo = [this](float angle, float seconds) -> Tween {
        return Tween::LocalRotate(arrowPivotTransform, {0, 0, angle}, seconds)
            .Eased(Ease::Linear)
            .Unscaled()
            .UpdateOn(UpdateType::Fixed)
            .Id(SwingId)
            .OnUpdate([this] { CheckStopPoint(); });
    };
    const auto speed = static_cast<float>(RemoteManager::Instance().DynamicRewardArrowMovementTime());
    // A higher remote value means a faster arrow, despite the name: with 0.5 seconds, 100 gives
    // 0.5 and 200 gives 0.25. It must not be 0.
    const float halfSwing = animationTime * NormalSpeed / speed;
    // The first leg runs from the middle to one border; each later crossing is twice as long and
    // gets twice the time, which keeps the speed even. The lambda is copied, as the callback
    // outlives this call.
    turnTo(-rotationBorder, halfSwing).Delay(SwingDelay).OnComplete([=, this] {
        turnTo(rotationBorder, 2 * halfSwing).Loops(Tween::Forever, LoopType::Yoyo);
    });
}

void DynamicRewardedController::CheckStopPoint() {
    float stopPoint = arrowPivotTransform->LocalEulerAngles().z;
    // An angle read as 350 has to count as -10 before it is compared with the edges.
    Varnook::FloatExt::ClampWithin180Angle(stopPoint, -rotationBorder, rotationBorder);
    lastIndex = SlotAt(stopPoint);
    const int multiplier = multiplierTexts[lastIndex]->GetComponent<DynamicRewardMultiplier>()->Multiplier();
    // Multiplied in 64 bits and then capped: 1,000,000,000 times 5 pays 2,147,483,647 instead of
    // overflowing.
    rewardMoney = static_cast<int>(std::min<std::int64_t>(
        std::int64_t{ActionManager::TotalEarnedMoney()} * multiplier, std::numeric_limits<int>::max()));
    dynamicRWButtonText->text = fmt::format("<size=40>CLAIM</size>\n{}", rewardMoney);
}

void DynamicRewardedController::StopTweens() {
    Tween::Kill(SwingId);
    // Otherwise the delayed claim button could still switch itself on after the freeze has hidden
    // it.
    Tween::Kill(getButton);
}

void DynamicRewardedController::HasRewardedProcess() {
    if (stage != Stage::Swinging) return;
    stage = Stage::Frozen;
    StopTweens();
    // Once more at rest, so that the slot marked below and the sum paid belong to the angle the
    // player sees.
    CheckStopPoint();
    GameSound::Play(AudioType::ArrowStop);
    dynamicRWButton->interactable = false;
    getButton->Object().SetActive(false);

    baseImage->sprite = GameManager::Instance().SpriteManager().GetDynamicRewardSprite(lastIndex);
    Text& slot = *multiplierTexts[lastIndex];
    slot.color = ChosenColor;
    slot.outlineColor = Color::Clear();  // Too close to that colour to read.
    Tween::Scale(slot.GetTransform(), slot.GetTransform().LocalScale() * PulseScale, PulseSeconds)
        .Eased(Ease::Linear)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

void DynamicRewardedController::OnRewardedComplete() {
    // A repeated result, or one that comes after the plain claim, pays nothing.
    if (stage != Stage::Frozen) return;
    stage = Stage::Leaving;
    // Replaced before the shower starts, because `MoneyFly` reads its sum from here. The reward is
    // captured by value.
    ActionManager::TotalEarnedMoney = [reward = rewardMoney] { return reward; };
    MoneyParticle::Instance()->MoneyFly(true, EventMessageType::money,
                                        EventMessageType::dynamic_reward_button);
}

void DynamicRewardedController::GetButton() {
    // Frozen is let through, since a skipped advertisement leaves this way.
    if (stage == Stage::Leaving) return;
    stage = Stage::Leaving;
    StopTweens();
    dynamicRWButton->GetTransform().Parent()->Object().SetActive(false);
    baseImage->Object().SetActive(false);
    // The freeze or the delay may have left it hidden; it returns for show only and takes no
    // second press.
    getButton->Object().SetActive(true);
    getButton->interactable = false;

    const auto advance = [] { GameManager::Instance().NextLevel(); };
    if (RemoteManager::Instance().InterOnGameEnd()) {
        AfterInterstitial(EventMessageType::chapter_end_nothanks_button,
                          EventMessageType::dynamic_reward_panel, advance);
    } else {
        advance();
    }
}
