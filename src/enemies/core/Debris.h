#pragma once

#include <optional>

#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"

class Rigidbody;

/// Pieces that come off, fall, fade and go. None of it depends on the one they came from staying alive.
namespace Debris {

enum class Hull { Box, Convex };

struct Fade {
    float seconds = 1;
    float delay = 0;  ///< Seconds.
    Ease ease = Ease::Linear;
};

/// Detaches and activates `piece`, and lets physics have it: it lands on the ground and touches nothing
/// else. It is given a body, and a collider round its mesh, unless it has them.
Rigidbody& Loosen(SceneObject& piece, Hull hull = Hull::Box);

/// Fades every renderer at and below `piece` out, then destroys it.
void FadeAndDestroy(SceneObject& piece, const Fade& fade);

/// Flings each child of `whole` upward, spinning, fades it if asked to, and destroys `whole`.
void Burst(SceneObject& whole, float forceAmount, float torqueAmount, const std::optional<Fade>& fade);

}  // namespace Debris
