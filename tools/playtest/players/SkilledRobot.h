#pragma once

#include "players/Aim.h"
#include "players/PanelAnswerer.h"
#include "players/Robot.h"

/// Plays to win, with a person's delay and error: lines up enemies, collects pick-ups, buys upgrades,
/// answers every panel and retries.
class SkilledRobot final : public Robot {
public:
    using Robot::Robot;

    void Act() override;

private:
    /// Whether it tapped a card.
    bool Shop();
    void Fight();
    void WatchFlight();
    void TakeAim();
    void LineUpAndThrow();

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
