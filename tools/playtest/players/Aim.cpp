/*
 * Picks where to throw from: BestLane moves each target to where it should be when the spear
 * arrives, drops those out of range, and scores evenly spaced lanes by the worth each would hit.
 */
#include "players/Aim.h"

namespace {

constexpr float FieldHalfWidth = 3.25f;
// 66 lanes have 65 gaps over 6.5 units, so they lie 0.1 apart.
constexpr int LaneCount = 66;
constexpr float SecondsToLineUp = 0.35f;
/// A target at the base counts this many times more than a far one.
constexpr float UrgencyAtBase = 6;
constexpr float UrgencyDepth = 4;
/// Among equal lanes the nearest wins.
constexpr float CostPerUnitMoved = 0.02f;

/// The rope slows the spear as a spring does.
float SecondsToFly(float z, const SpearHabits& spear) {
    // Time follows an arcsine: half the reach takes a third of the full time, 0.2 s of 0.6.
    return spear.secondsToReach * std::asin(Clamp01(z / spear.reach)) / (Pi / 2);
}

float WorthOfLane(float x, const std::vector<Target>& nearestFirst, const SpearHabits& spear) {
    float worth = 0;
    for (const Target& target : nearestFirst) {
        const float miss = std::abs(target.position.x - x) / spear.halfWidth;
        if (miss > 1) continue;
        const float urgency = 1 + UrgencyAtBase * std::exp(-target.position.z / UrgencyDepth);
        // A target at the very edge of the spear counts half.
        worth += target.worth * urgency * (1 - miss * miss / 2);
        if (target.stopsSpear) break;
    }
    return worth;
}

}  // namespace

std::optional<float> BestLane(std::vector<Target> targets, const SpearHabits& spear, float launcherX) {
    for (Target& target : targets)
        target.position += target.velocity * (SecondsToLineUp + SecondsToFly(target.position.z, spear));
    std::erase_if(targets, [&](const Target& target) {
        return target.position.z > spear.reach || target.position.z < 0;
    });
    // WorthOfLane breaks off at the first target that stops the spear, so the nearest must come
    // first.
    std::ranges::stable_sort(targets, {}, [](const Target& target) { return target.position.z; });

    std::optional<float> best;
    float bestWorth = 0;
    for (int lane = 0; lane < LaneCount; ++lane) {
        const float x = Lerp(-FieldHalfWidth, FieldHalfWidth, static_cast<float>(lane) / (LaneCount - 1));
        const float worth = WorthOfLane(x, targets, spear) * (1 - CostPerUnitMoved * std::abs(x - launcherX));
        // A lane has to beat 0, so with nothing to hit the result stays empty.
        if (worth <= bestWorth) continue;
        best = x;
        bestWorth = worth;
    }
    return best;
}
