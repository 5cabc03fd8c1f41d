#pragma once

#include "content/figures/Humanoid.h"
#include "platform/scene/Templates.h"
#include "platform/storage/JsonNode.h"

class RollingStone;

/// What the templates of the golem and the bottle thrower share.
namespace Throwers {

/// How the right arm comes over.
enum class Delivery {
    Sidearm,
    /// Straight over the head, so that the hand lets go above the middle of the body: a wide figure would
    /// otherwise release off its road.
    Overhead,
};

/// Draws the right arm up and back, holds it there for the player to see, and throws.
AnimationClip Throw(const Humanoid& body, float seconds, std::string releaseEvent, std::string endEvent,
                    Delivery delivery = Delivery::Sidearm);

/// Makes `root` a ball that rests until it is activated. `tuning` has its "stoneSpeed" and "baseDamage".
RollingStone& BuildRollingBall(SceneObject& root, const MeshPtr& mesh, float radius, Template parts,
                               const JsonNode& tuning);

}  // namespace Throwers
