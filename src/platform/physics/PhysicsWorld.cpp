/*
 * Runs the fixed step in its required order: sweep starts are noted, springs add their impulses,
 * the bodies are solved and moved, and only then are contacts reported.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/physics/Joints.h"
#include "platform/physics/solver/Dynamics.h"
#include "platform/scene/Callbacks.h"
#include "platform/time/Time.h"

PhysicsWorld::PhysicsWorld() : dynamics(std::make_unique<Dynamics>(*this)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::RunFixedStep() {
    if (IsSceneLeaving()) return;
    contacts.BeginStep();
    for (const auto& spring : springs) spring.part->Pull(Time::FixedDeltaTime);
    dynamics->Step(Time::FixedDeltaTime);
    contacts.ReportNewContacts();
}
