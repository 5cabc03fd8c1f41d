#pragma once

#include "platform/physics/Rigidbody.h"

/// Pulls the body on its object and `connectedBody` toward each other, like an elastic band. It acts
/// on their centres and never turns them.
class SpringJoint final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Rigidbody> connectedBody;
    Vec3 connectedAnchor;  ///< In the connected body's space, or in the world when there is none.
    float spring = 10;     ///< Force per unit of stretch.
    float damper = 0;      ///< Force per unit per second of stretching.
    float slack = 0;       ///< The distance up to which it does not pull.

private:
    friend class PhysicsWorld;

    void Pull(float seconds) const;
};

/// Hangs the body on its object from `connectedBody`, as a limb: it swings about the object's origin.
/// The limits count from the pose in which the first fixed step finds the two.
///
/// Physics only turns a limb, so it never looks torn off. When the body that it hangs from is kinematic
/// and moves, the limb is dragged along and flops.
class RagdollJoint final : public Component {
public:
    Ref<Rigidbody> connectedBody;  ///< On an ancestor.
    Vec3 axis = Axis::Up;          ///< Along the limb, in its own space.
    float swingLimit = 60;         ///< Degrees away from the axis.
    float twistLimit = 20;         ///< Degrees about the axis, either way.
};
