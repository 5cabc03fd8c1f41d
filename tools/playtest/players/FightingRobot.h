#pragma once

#include "players/Aim.h"
#include "players/PanelAnswerer.h"
#include "players/Robot.h"

/// Plays to win, with a person's delay and error: lines up enemies, collects pick-ups, buys upgrades,
/// answers every panel and retries.
class SkilledRobot final : public Robot {
public:
    SkilledRobot(std::uint64_t seed, bool buysUpgrades) : Robot(seed), shops(buysUpgrades) {}

    void Act() override;

private:
    /// Whether it tapped a card.
    bool Shop();
    void Fight();
    void WatchFlight();
    void TakeAim();
    void LineUpAndThrow();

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
