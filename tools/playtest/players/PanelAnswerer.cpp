/*
 * Taps one button at a time while the game waits. Act ranks the buttons within reach, taps the
 * lowest and counts the try for Rank to weigh at the next look.
 */
#include "players/PanelAnswerer.h"

#include "framework/game/GameManager.h"
#include "platform/core/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "players/Buttons.h"
#include "players/Finger.h"
#include "skills/upgrades/UpgradeButton.h"

namespace {

constexpr double SecondsToRead = 1.2;

/// The game never waits for these.
bool IsOptional(const Button& button) {
    constexpr std::array names{"SettingsButton", "AdBanner", "AdSkipButton"};
    return std::ranges::count(names, button.Object().name) > 0 || button.GetComponent<UpgradeButton>();
}

bool IsFirstSkillOffered(const Button& button) {
    return button.Object().name == "SkillBox0";
}

bool ShowsAdvertisement(const Button& button) {
    return std::ranges::any_of(button.Object().Hierarchy(),
                               [](const auto& part) { return part->name == "ad"; });
}

}  // namespace

bool PanelAnswerer::GameIsWaiting() {
    return !GameManager::Instance().ExecuteGame() || Time::Scale() == 0;
}

void PanelAnswerer::Act(Finger& finger, RandomGenerator& chance) {
    const double now = Time::RealNow();
    if (!GameIsWaiting()) {
        tries.clear();
        // Put off on every frame of a wave, so the first tap comes no sooner than 1.2 s after play
        // stops.
        nextLookAt = now + SecondsToRead;
    }
    if (now < nextLookAt) return;
    nextLookAt = now + SecondsToRead;

    Ref<Button> best;
    float bestRank = 0;
    for (const auto& button : ButtonsWithinReach()) {
        if (IsOptional(*button)) continue;
        const float rank = Rank(*button, chance);
        if (best && rank >= bestRank) continue;
        best = button;
        bestRank = rank;
    }
    if (!best) return;
    ++tries[best->Id()];
    finger.Tap(MiddleOf(*best));
}

float PanelAnswerer::Rank(const Button& button, RandomGenerator& chance) {
    // Below any count of tries, so the first offer wins even if it was tapped before.
    if (takesFirstSkill && IsFirstSkillOffered(button)) return -1;
    // Untried, an advertisement ranks 0 and the others 0.1 to 0.9. After one try it ranks 1,
    // behind the untried but ahead of those tried once.
    return static_cast<float>(tries[button.Id()]) +
           (ShowsAdvertisement(button) ? 0 : chance.Range(0.1f, 0.9f));
}
