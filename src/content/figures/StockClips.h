#pragma once

#include <string>

#include "content/figures/Humanoid.h"
#include "platform/animation/AnimationClip.h"

/// Clips for the bones of a `Humanoid`. Layer more tracks on one to give it character:
/// `StockClips::Walk(body).Rotate("Body", {15, 0, 0})`.
namespace StockClips {

struct Gait {
    float seconds = 0.56f;  ///< For two steps.
    float stride = 42;      ///< Degrees that a leg swings either way.
    float armSwing = 35;
    float lean = 4;
    float waddle = 6;       ///< Degrees of roll from side to side.
    float bounce = 0.055f;  ///< A share of the figure's height.
};

AnimationClip Idle(const Humanoid& body);
AnimationClip Walk(const Humanoid& body, const Gait& gait = {});
AnimationClip Run(const Humanoid& body);
/// Winds up and brings the right arm down. The blow lands on `event`, 70% through.
AnimationClip Attack(const Humanoid& body, std::string event, float seconds = 0.75f);
/// Leans back and kicks with the right leg. The blow lands on `event`, 65% through.
AnimationClip Kick(const Humanoid& body, std::string event, float seconds = 0.7f);
/// Dances in panic, and lies on its back after 1.7 s.
AnimationClip Burn(const Humanoid& body);
/// Claws its way up out of the ground.
AnimationClip Climb(const Humanoid& body);
/// Tumbles forward, tucked into a ball.
AnimationClip Roll(const Humanoid& body);

}  // namespace StockClips
