/*
 * Plays one frame at a time: Act watches the field while a wave runs, then shops, answers panels
 * or fights. Fight goes by the spear and the finger: TakeAim presses, LineUpAndThrow slides and
 * lifts, and WatchFlight learns the spear's reach while it cannot fire. After a throw or a tap on
 * a card, busyUntil holds back everything but the watching.
 */
#include "players/FightingRobot.h"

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
constexpr double ShortestPull = 0.2;
constexpr double LongestPull = 0.9;

constexpr Vec2 OpenGround{0.5f, 0.45f};  ///< Of the screen.
constexpr float SlideSpeed = 0.2f;       ///< Screen heights a second, for each unit still to go.
constexpr float CloseEnough = 0.08f;
// One tip gives a half-width of 0.47, and three give 0.91.
constexpr float HalfWidthPerTip = 0.22f;
constexpr float HalfWidthOfTarget = 0.25f;

constexpr int EarlyRangeLevels = 4;
constexpr int WavesPerRangeLevel = 4;
constexpr int WavesPerIncomeLevel = 8;

// The type must be among the saved upgrades, as the result of the search is not checked.
const UpgradeData& Owned(UpgradeType type) {
    return *std::ranges::find(ActionManager::SavedUpgradeJSONData(), type, &UpgradeData::type);
}

bool IsAffordable(const UpgradeData& upgrade) {
    return static_cast<float>(upgrade.cost) <= PrefManager::GetMoney();
}

/// The cheapest affordable upgrade, if it is this one.
bool IsCheapestAffordable(UpgradeType type) {
    const UpgradeData* cheapest = nullptr;
    for (const UpgradeData& upgrade : ActionManager::SavedUpgradeJSONData()) {
        if (IsAffordable(upgrade) && (!cheapest || upgrade.cost < cheapest->cost)) cheapest = &upgrade;
    }
    return cheapest && cheapest->type == type;
}

/// Another spear whenever it is affordable. Until it has them all, the cheap upgrades follow a slow pace,
/// which saves the rest of the money for that.
bool IsWiseToBuy(UpgradeType type) {
    const UpgradeData& upgrade = Owned(type);
    if (!IsAffordable(upgrade)) return false;
    if (type == UpgradeType::Count) return true;
    const int wave = PrefManager::GetLevel();
    if (Owned(UpgradeType::Count).level == UpgradeRules::MaxCountLevel) return upgrade.level <= wave;
    // In whole numbers: at wave 8 this allows levels up to 4 + 2 = 6.
    if (type == UpgradeType::Range) return upgrade.level <= EarlyRangeLevels + wave / WavesPerRangeLevel;
    // Below wave 8 the quotient is 0, so only an upgrade still at level 0 passes.
    return upgrade.level <= wave / WavesPerIncomeLevel;
}

bool IsWorthBuying(UpgradeType type, const Habits& habits) {
    return habits.buysCheapest ? IsCheapestAffordable(type) : IsWiseToBuy(type);
}

/// False when no card can be worth buying, which spares a search of the scene for them. With no upgrades
/// known yet, the search decides.
bool AnyIsWorthBuying(const Habits& habits) {
    if (!ActionManager::SavedUpgradeJSONData) return true;
    return std::ranges::any_of(ActionManager::SavedUpgradeJSONData(), [&](const UpgradeData& upgrade) {
        return IsWorthBuying(upgrade.type, habits);
    });
}

const Transform& Spear() {
    return *ActionManager::SpearTransform();
}

}  // namespace

Habits Habits::Skilled() {
    return {.secondsBetweenDecisions = 0.3, .largestAimError = 0.3f};
}

Habits Habits::Novice() {
    const Habits skilled = Skilled();
    return {.secondsBetweenDecisions = 1,
            .largestAimError = 2 * skilled.largestAimError,
            .buysCheapest = true,
            .takesFirstSkill = true};
}

void FightingRobot::Act() {
    const bool waiting = PanelAnswerer::GameIsWaiting();
    if (waiting) {
        // A wait ends any pull under way, and dropping the glances keeps speeds from being judged
        // across the gap.
        finger.Lift();
        sight.Forget();
    } else {
        sight.Watch();
    }
    // Shops only with the finger up, since a tap begins by lifting it, which would throw the spear
    // in mid-aim.
    if (Time::RealNow() < busyUntil || (!finger.IsDown() && Shop())) return;
    // Called while a wave runs too, as that is when PanelAnswerer clears its tries and puts off
    // its next look.
    panels.Act(finger, chance);
    if (!waiting) Fight();
}

bool FightingRobot::Shop() {
    if (!shops || Time::RealNow() < nextShoppingAt) return false;
    // Set before the search, so that a fruitless one also waits its turn.
    nextShoppingAt = Time::RealNow() + habits.secondsBetweenDecisions;
    if (!AnyIsWorthBuying(habits)) return false;
    for (const auto& card : Scene::FindAll<UpgradeButton>()) {
        const Button& button = *card->upgradeButtons.front();
        if (!IsWorthBuying(card->buttonType, habits) || !IsWithinReach(button)) continue;
        finger.Tap(MiddleOf(button));
        busyUntil = nextShoppingAt;
        return true;
    }
    return false;
}

void FightingRobot::Fight() {
    if (!Spear().Object().GetComponent<ShootManager>()->CanFire()) {
        WatchFlight();
    } else if (finger.IsDown()) {
        LineUpAndThrow();
    } else {
        TakeAim();
    }
}

void FightingRobot::WatchFlight() {
    // Only a farther Z changes the habits, so both figures belong to the farthest point seen.
    if (Spear().Position().z <= spear.reach) return;
    spear.reach = Spear().Position().z;
    spear.secondsToReach = static_cast<float>(Time::RealNow() - thrownAt);
}

void FightingRobot::TakeAim() {
    const auto tips = Spear().Object().GetComponentsInChildren<SpearTipController>();
    spear.halfWidth = HalfWidthOfTarget + HalfWidthPerTip * static_cast<float>(tips.size());
    const auto lane = BestLane(sight.Targets(), spear, Spear().Position().x);
    if (!lane) return;

    // The difference of two draws makes small errors the common ones.
    const float draw = chance.Value();
    // Draws of 0.8 and 0.3 with a largest error of 0.3 shift the lane by 0.15. Naming the first
    // draw fixes their order, which a single expression would leave open.
    laneX = *lane + (draw - chance.Value()) * habits.largestAimError;
    finger.Press(OpenGround * Screen::Size());
    pressedAt = Time::RealNow();
}

void FightingRobot::LineUpAndThrow() {
    const float toGo = laneX - Spear().Position().x;
    const double pulled = Time::RealNow() - pressedAt;
    // Pulls for at least 0.2 s, then throws once within 0.08 units of the lane, or at 0.9 s
    // however far off it is.
    if (pulled < ShortestPull || (std::abs(toGo) > CloseEnough && pulled < LongestPull)) {
        // With 1 unit to go the finger moves 0.2 screen heights a second, and slower as the gap
        // closes.
        finger.Slide({toGo * SlideSpeed * static_cast<float>(Screen::Height()) * Time::RealDeltaTime(), 0});
        return;
    }
    finger.Lift();
    thrownAt = Time::RealNow();
    busyUntil = thrownAt + habits.secondsBetweenDecisions;
}
