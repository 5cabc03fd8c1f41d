#include "players/SkilledRobot.h"

#include "flow/launcher/ShootManager.h"
#include "flow/launcher/SpearTipController.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/input/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "players/Buttons.h"
#include "skills/upgrades/UpgradeButton.h"
#include "skills/upgrades/UpgradeRules.h"

namespace {

// Seconds.
constexpr double TapPause = 0.3;
constexpr double ShortestPull = 0.2;
constexpr double LongestPull = 0.9;

constexpr Vec2 OpenGround{0.5f, 0.45f};  ///< Of the screen.
constexpr float SlideSpeed = 0.2f;       ///< Screen heights a second, for each unit still to go.
constexpr float CloseEnough = 0.08f;
constexpr float LargestAimError = 0.3f;
constexpr float HalfWidthPerTip = 0.22f;
constexpr float HalfWidthOfTarget = 0.25f;

constexpr int EarlyRangeLevels = 4;
constexpr int WavesPerRangeLevel = 4;
constexpr int WavesPerIncomeLevel = 8;

const UpgradeData& Owned(UpgradeType type) {
    return *std::ranges::find(ActionManager::SavedUpgradeJSONData(), type, &UpgradeData::type);
}

/// Another spear whenever it is affordable. Until it has them all, the cheap upgrades follow a slow pace,
/// which saves the rest of the money for that.
bool IsWorthBuying(UpgradeType type) {
    const UpgradeData& upgrade = Owned(type);
    if (static_cast<float>(upgrade.cost) > PrefManager::GetMoney()) return false;
    if (type == UpgradeType::Count) return true;
    const int wave = PrefManager::GetLevel();
    if (Owned(UpgradeType::Count).level == UpgradeRules::MaxCountLevel) return upgrade.level <= wave;
    if (type == UpgradeType::Range) return upgrade.level <= EarlyRangeLevels + wave / WavesPerRangeLevel;
    return upgrade.level <= wave / WavesPerIncomeLevel;
}

/// False when no card can be worth buying, which spares a search of the scene for them. With no upgrades
/// known yet, the search decides.
bool AnyIsWorthBuying() {
    if (!ActionManager::SavedUpgradeJSONData) return true;
    return std::ranges::any_of(ActionManager::SavedUpgradeJSONData(),
                               [](const UpgradeData& upgrade) { return IsWorthBuying(upgrade.type); });
}

const Transform& Spear() {
    return *ActionManager::SpearTransform();
}

}  // namespace

void SkilledRobot::Act() {
    const bool waiting = PanelAnswerer::GameIsWaiting();
    if (waiting) {
        finger.Lift();
        sight.Forget();
    } else {
        sight.Watch();
    }
    if (Time::RealNow() < busyUntil || (!finger.IsDown() && Shop())) return;
    panels.Act(finger, chance);
    if (!waiting) Fight();
}

bool SkilledRobot::Shop() {
    if (!shops || Time::RealNow() < nextShoppingAt) return false;
    nextShoppingAt = Time::RealNow() + TapPause;
    if (!AnyIsWorthBuying()) return false;
    for (const auto& card : Scene::FindAll<UpgradeButton>()) {
        const Button& button = *card->upgradeButtons.front();
        if (!IsWorthBuying(card->buttonType) || !IsWithinReach(button)) continue;
        finger.Tap(MiddleOf(button));
        busyUntil = nextShoppingAt;
        return true;
    }
    return false;
}

void SkilledRobot::Fight() {
    if (!Spear().Object().GetComponent<ShootManager>()->CanFire()) {
        WatchFlight();
    } else if (finger.IsDown()) {
        LineUpAndThrow();
    } else {
        TakeAim();
    }
}

void SkilledRobot::WatchFlight() {
    if (Spear().Position().z <= spear.reach) return;
    spear.reach = Spear().Position().z;
    spear.secondsToReach = static_cast<float>(Time::RealNow() - thrownAt);
}

void SkilledRobot::TakeAim() {
    const auto tips = Spear().Object().GetComponentsInChildren<SpearTipController>();
    spear.halfWidth = HalfWidthOfTarget + HalfWidthPerTip * static_cast<float>(tips.size());
    const auto lane = BestLane(sight.Targets(), spear, Spear().Position().x);
    if (!lane) return;

    // The difference of two draws makes small errors the common ones.
    const float draw = chance.Value();
    laneX = *lane + (draw - chance.Value()) * LargestAimError;
    finger.Press(OpenGround * Screen::Size());
    pressedAt = Time::RealNow();
}

void SkilledRobot::LineUpAndThrow() {
    const float toGo = laneX - Spear().Position().x;
    const double pulled = Time::RealNow() - pressedAt;
    if (pulled < ShortestPull || (std::abs(toGo) > CloseEnough && pulled < LongestPull)) {
        finger.Slide({toGo * SlideSpeed * static_cast<float>(Screen::Height()) * Time::RealDeltaTime(), 0});
        return;
    }
    finger.Lift();
    thrownAt = Time::RealNow();
    busyUntil = thrownAt + TapPause;
}
