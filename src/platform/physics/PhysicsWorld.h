#pragma once

#include <memory>

#include "platform/core/EngineService.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Roster.h"

class Dynamics;
class Rigidbody;
class SpringJoint;

/// The engine's side of physics. Game code uses the components and the `Physics` queries.
class PhysicsWorld : public EngineService<PhysicsWorld> {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// Moves the bodies through one fixed step, then reports the contacts that began in it.
    void RunFixedStep();

    Roster<Collider> colliders;
    Roster<Rigidbody> bodies;
    Roster<SpringJoint> springs;

private:
    std::unique_ptr<Dynamics> dynamics;
    ContactTracker contacts{colliders};
};
