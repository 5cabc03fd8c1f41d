#pragma once

#include "players/PanelAnswerer.h"
#include "players/Robot.h"

/// Starts waves and answers panels, but never throws.
class IdleRobot final : public Robot {
public:
    using Robot::Robot;

    void Act() override { panels.Act(finger, chance); }

private:
    PanelAnswerer panels;
};
