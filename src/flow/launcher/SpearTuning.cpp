#include "flow/launcher/SpearTuning.h"

#include <cmath>
#include <numbers>

#include <fmt/core.h>

#include "platform/storage/JsonNode.h"

namespace {

/// For each of the spring's numbers, which keeps its sums far from the end of the floats. What they make
/// together is held to what a player can use.
constexpr double MostPhysical = 1e7;
/// Seconds. A throw is caught only after it has been out 0.3 s, so it must take longer to come back; the
/// shipped spear's takes 1.1 s, and one of 4 s leaves the launcher idle while a wave walks on.
constexpr float ShortestThrow = 0.5f;
constexpr float LongestThrow = 4;
/// Of the critical damping. Toward 1 the spear creeps back to its anchor instead of swinging past the point
/// where it is caught, and its reach falls to a third.
constexpr float MostDamping = 0.5f;
/// Units past the anchor. The weakest throw must carry the tips over the road's nearest rows, which every
/// enemy crosses before it strikes the base; the shipped one reaches mid-field (14), the strongest just past
/// the gates (28). A throw four fields long only flies out of sight.
constexpr float ShortestReach = 4;
constexpr float LongestReach = 100;
/// World Y. The road lies at 0.5 and a tip's trigger reaches 1.6 below the spear, so a spear flying higher
/// than 2 passes over what stands on the road.
constexpr double LowestFlight = 0.5;
constexpr double HighestFlight = 2;
/// Units. A prong's trigger wider than a column hits the road beside the one aimed at, and four prongs
/// spaced wider than 1.5 span more than the field.
constexpr double NarrowestTip = 0.1;
constexpr double WidestTip = 1;
constexpr double WidestSpacing = 1.5;

float DampingRatio(const SpearTuning& spear) {
    return spear.damper / (2 * std::sqrt(spear.spring * spear.mass));
}

float Stiffness(const SpearTuning& spear) {
    return std::sqrt(spear.spring / spear.mass);
}

}  // namespace

SpearTuning SpearTuning::FromJson(const JsonNode& node) {
    node.Only({"mass", "spring", "damper", "maxForce", "flightHeight", "tipSpacing", "tipWidth"});
    SpearTuning spear{.mass = node["mass"].Within(1e-3, MostPhysical).Float(),
                      .spring = node["spring"].Within(1e-3, MostPhysical).Float(),
                      .damper = node["damper"].Within(0, MostPhysical).Float(0),
                      .maxForce = node["maxForce"].Within(1e-3, MostPhysical).Float(),
                      .flightHeight = node["flightHeight"].Within(LowestFlight, HighestFlight).Float(),
                      .tipSpacing = node["tipSpacing"].Within(0, WidestSpacing).Float(),
                      .tipWidth = node["tipWidth"].Within(NarrowestTip, WidestTip).Float()};
    if (DampingRatio(spear) > MostDamping)
        node["damper"].Fail(
            fmt::format("damps the spring {:.3g} times as much as the {} at which it still swings back",
                        DampingRatio(spear) / MostDamping, MostDamping));
    if (const float seconds = spear.ThrowSeconds(); !(seconds >= ShortestThrow && seconds <= LongestThrow))
        node["spring"].Fail(
            fmt::format("with this mass, brings a throw back after {:.3g} seconds; it must take {} to {}",
                        seconds, ShortestThrow, LongestThrow));
    if (spear.Reach(spear.maxForce) > LongestReach)
        node["maxForce"].Fail(fmt::format("throws the spear {:.3g} units; the most is {}",
                                          spear.Reach(spear.maxForce), LongestReach));
    return spear;
}

// Out from its anchor at v = impulse / mass, the spear is at (v / ωd) e^(-ζωt) sin(ωd t), which peaks where
// tan(ωd t) = √(1 - ζ²) / ζ.
float SpearTuning::Reach(float impulse) const {
    const float ratio = DampingRatio(*this);
    const float swing = std::sqrt(1 - ratio * ratio);
    const float undamped = impulse / mass / Stiffness(*this);
    return undamped * std::exp(-ratio / swing * std::atan2(swing, ratio));
}

float SpearTuning::ThrowSeconds() const {
    const float ratio = DampingRatio(*this);
    return std::numbers::pi_v<float> / (Stiffness(*this) * std::sqrt(1 - ratio * ratio));
}

void SpearTuning::CheckWeakestThrow(const JsonNode& impulse) const {
    const float weakest = impulse.Float();
    if (weakest > maxForce)
        impulse.Fail(
            fmt::format("is stronger than the maxForce of the spear in assets/Launcher.json, {}", maxForce));
    if (!(Reach(weakest) >= ShortestReach))
        impulse.Fail(fmt::format("throws the spear {:.3g} units; it must reach the road, {} units out",
                                 Reach(weakest), ShortestReach));
}
