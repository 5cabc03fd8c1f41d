#pragma once

#include "players/Robot.h"

/// Presses, drags and lifts anywhere at any time, sometimes in bursts and sometimes with two fingers.
class MonkeyRobot final : public Robot {
public:
    using Robot::Robot;

    void Act() override;

private:
    void Fidget(Finger& moved);
    Vec2 PickPoint();

    Finger secondFinger{1};
    double nextActAt = 0;
};
