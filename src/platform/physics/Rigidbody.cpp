/*
 * Registers bodies with the physics world while they are enabled, and keeps a kinematic body's
 * velocities at zero by clearing them and then refusing new ones.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"

void Rigidbody::SetKinematic(bool on) {
    kinematic = on;
    if (on) velocity = angularVelocity = {};
}

void Rigidbody::SetVelocity(Vec3 unitsPerSecond) {
    if (!kinematic) velocity = unitsPerSecond;
}

void Rigidbody::SetAngularVelocity(Vec3 radiansPerSecond) {
    if (!kinematic) angularVelocity = radiansPerSecond;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Current().bodies.Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Current().bodies.Remove(*this);
}
