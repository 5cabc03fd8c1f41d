/*
 * Registers springs with the physics world while they are enabled, and turns the stretch of each
 * into equal and opposite impulses.
 */
#include "platform/physics/Joints.h"

#include "platform/physics/PhysicsWorld.h"

namespace {

float InverseMass(const Rigidbody* body) {
    // Zero stands for a body that cannot be pushed: a fixed anchor or a kinematic one.
    return body && !body->IsKinematic() ? 1 / body->mass : 0;
}

}  // namespace

void SpringJoint::OnEnable() {
    PhysicsWorld::Current().springs.Add(*this);
}

void SpringJoint::OnDisable() {
    PhysicsWorld::Current().springs.Remove(*this);
}

void SpringJoint::Pull(float seconds) const {
    const auto body = GetComponent<Rigidbody>();
    if (!body) return;
    Rigidbody* other = connectedBody.Get();
    const Vec3 anchor = other ? other->GetTransform().TransformPoint(connectedAnchor) : connectedAnchor;
    const Vec3 offset = GetTransform().Position() - anchor;
    const float stretch = Length(offset) - slack;
    if (stretch <= 0) return;

    // Solved for the speed at the end of the step, which keeps any stiffness stable.
    const Vec3 outward = Normalized(offset);
    const float stretching = glm::dot(body->Velocity() - (other ? other->Velocity() : Vec3()), outward);
    const float resistance = (damper + spring * seconds) * seconds;
    // With spring 10, stretch 2, mass 1, no damper, a fixed anchor and a body at rest, a step of
    // 0.1 gives 2 / 1.1, about 1.82, instead of 2.
    const float impulse = (spring * stretch * seconds + resistance * stretching) /
                          (1 + resistance * (InverseMass(body.Get()) + InverseMass(other)));
    body->AddImpulse(-outward * impulse);
    if (other) other->AddImpulse(outward * impulse);
}
