#pragma once

#include <optional>
#include <vector>

#include "players/FieldSight.h"

/// What a player has learnt of the spear from watching it fly.
struct SpearHabits {
    float reach = 12;  ///< The farthest Z.
    float secondsToReach = 0.6f;
    float halfWidth = 0.4f;  ///< A target this near the spear's line is hit.
};

/// The X from which a throw lines up the most worth, counting what is near the base for more. None when
/// nothing is in range.
std::optional<float> BestLane(std::vector<Target> targets, const SpearHabits& spear, float launcherX);
