#pragma once

#include <limits>

#include "platform/scene/SceneObject.h"

/// World axes along or about which a body may not move. Combine them with `|`.
enum class RigidbodyConstraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints left, RigidbodyConstraints right) {
    return RigidbodyConstraints{static_cast<int>(left) | static_cast<int>(right)};
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints left, RigidbodyConstraints right) {
    return RigidbodyConstraints{static_cast<int>(left) & static_cast<int>(right)};
}
constexpr RigidbodyConstraints operator~(RigidbodyConstraints flags) {
    return RigidbodyConstraints{~static_cast<int>(flags)} & RigidbodyConstraints::FreezeAll;
}

/// Lets physics move its object. Its solid shape is the non-trigger colliders on the same object; it
/// lands on the Ground layer and, unless either is on the Debris layer, bumps into other bodies.
///
/// Moving the transform, or an ancestor's, moves the body. Everything here works from the moment the
/// component is added, and all vectors are in world space.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(float bodyMass = 1) : mass(bodyMass) {}

    /// A kinematic body only follows its transform. It has no velocity, and ignores every push.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 unitsPerSecond);
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 radiansPerSecond);

    /// Changes the velocity at once, by `impulse` / `mass`.
    void AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass); }
    /// These two act during the next fixed step.
    void AddForce(Vec3 push) { force += push; }
    void AddTorque(Vec3 twist) { torque += twist; }

    void OnEnable() override;
    void OnDisable() override;

    float mass;  ///< Above 0.
    bool useGravity = true;
    float linearDamping = 0;  ///< Roughly the share of its speed that it loses in a second.
    float angularDamping = 0.05f;
    float maxSpeed = std::numeric_limits<float>::infinity();  ///< Units per second.
    float maxAngularSpeed = 20;                               ///< Radians per second.
    RigidbodyConstraints constraints = RigidbodyConstraints::None;

private:
    friend class SolverBody;

    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 force;
    Vec3 torque;
    bool kinematic = false;
};
