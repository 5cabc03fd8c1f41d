#pragma once

#include "platform/math/Math.h"

class Transform;

/// What the money counter and the flights toward it have in common.
namespace Earnings {

/// The whole part of the stored money, plus `change`, kept within the integer range.
int WholeMoney(int change = 0);

/// Adds `amount` times the Income upgrade to the stored money.
void Credit(int amount);

/// A burst of coins on the interface, at a point in the world.
void PlayBurst(Vec3 position, float seconds);

/// Takes an object from the field onto the interface, at the spot where it is seen.
void LiftOntoInterface(Transform& object, float scale);

}  // namespace Earnings
