#pragma once

#include <map>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/solver/SolidShape.h"

class RagdollJoint;
class Rigidbody;
class SceneObject;

/// A plain Bullet world with a copy of the running scene's ground, bodies and joints: the same shapes,
/// masses, places, speeds, limits and collision filters. Walking enemies have no body, so they are not in it.
class BareBullet {
public:
    BareBullet();
    ~BareBullet();

    /// One fixed step.
    void Step();

    int BodyCount() const { return world.getNumCollisionObjects(); }
    int JointCount() const { return world.getNumConstraints(); }

private:
    btRigidBody& AddBody(const SceneObject& object, float mass);
    void AddBody(const Rigidbody& source);
    void AddJoint(const RagdollJoint& source);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::vector<std::unique_ptr<SolidShape>> shapes;
    std::map<int, std::unique_ptr<btRigidBody>> bodies;  ///< By the object's identifier.
    std::vector<std::unique_ptr<btConeTwistConstraint>> joints;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};
