/*
 * Sets a rigid body's velocity, kinematic flag and constraint bits, and computes its energy of
 * motion. Each function acts directly on the body passed in.
 */
#pragma once

#include <vector>

#include "platform/physics/Rigidbody.h"

namespace Varnook::RigidbodyExt {

inline void ResetVelocity(Rigidbody& self) {
    self.SetVelocity(Vec3(0));
}

/// Stops its spin too.
inline void StopMovement(Rigidbody& self) {
    ResetVelocity(self);
    self.SetAngularVelocity(Vec3(0));
}

inline void SetKinematic(Rigidbody& self, bool isKinematic) {
    self.SetKinematic(isKinematic);
}

inline void SetConstraints(Rigidbody& self, RigidbodyConstraints constraints) {
    self.constraints = constraints;
}

/// Replaces the constraints by the union of `numbers`.
inline void SetConstraints(Rigidbody& self, const std::vector<RigidbodyConstraints>& numbers) {
    // Clearing first drops the bits held before, so an empty list leaves the body unconstrained.
    self.constraints = RigidbodyConstraints::None;
    for (const RigidbodyConstraints flags : numbers) self.constraints = self.constraints | flags;
}

inline void RemoveConstraints(Rigidbody& self, const std::vector<RigidbodyConstraints>& numbers) {
    // Clears just the listed bits; a flag that was not set makes no difference.
    for (const RigidbodyConstraints flags : numbers) self.constraints = self.constraints & ~flags;
}

/// Without its spin.
inline float KineticEnergy(const Rigidbody& self) {
    // A mass of 2 at speed 3 gives 2 * 0.5 * 9 = 9.
    return self.mass * 0.5f * LengthSquared(self.Velocity());
}

}  // namespace Varnook::RigidbodyExt
