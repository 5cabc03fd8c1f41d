#pragma once

#include "players/Aim.h"
#include "players/PanelAnswerer.h"
#include "players/Robot.h"

/// How a player of some experience goes about it.
struct Habits {
    /// Quick and careful, with a person's delay and error; saves up for the next spear.
    static Habits Skilled();
    /// Slow and rough, as in a first game: buys whatever is cheapest, takes the first skill offered.
    static Habits Novice();

    double secondsBetweenDecisions = 0;  ///< After a throw, and between two taps on the cards.
    float largestAimError = 0;           ///< Units of X either way.
    bool buysCheapest = false;
    bool takesFirstSkill = false;
};

/// Plays to win: lines up enemies, collects pick-ups, buys upgrades, answers every panel and retries.
class FightingRobot final : public Robot {
public:
    FightingRobot(std::uint64_t seed, Habits habits, bool buysUpgrades)
        : Robot(seed), habits(habits), shops(buysUpgrades), panels(habits.takesFirstSkill) {}

    void Act() override;

private:
    /// Whether it tapped a card.
    bool Shop();
    void Fight();
    void WatchFlight();
    void TakeAim();
    void LineUpAndThrow();

    Habits habits;
    bool shops;
    PanelAnswerer panels;
    FieldSight sight;
    SpearHabits spear;
    float laneX = 0;

    // Real seconds.
    double busyUntil = 0;
    double nextShoppingAt = 0;
    double pressedAt = 0;
    double thrownAt = 0;
};
