#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Joints.h"
#include "platform/physics/solver/SolidShape.h"

/// A `Rigidbody` as Bullet knows it. The component holds the state; this copies it in before a step and
/// out after it.
class SolverBody {
public:
    SolverBody(btDynamicsWorld& bulletWorld, Rigidbody& component);
    SolverBody(const SolverBody&) = delete;
    ~SolverBody();

    /// Says, before every step, what this body hangs from. Both are null for a free body.
    void HangFrom(SolverBody* parentBody, const RagdollJoint* limbJoint);
    bool HangsFrom(const SolverBody& other) const { return parent == &other; }

    // Each of these is for every body in turn, ancestors first.
    void BeginStep(float seconds);
    void EndStep();

    const Rigidbody& Source() const { return source; }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    /// What Bullet has to be told by adding the body anew.
    struct Makeup {
        float mass = 0;  ///< 0 when kinematic.
        int group = 0;

        bool operator==(const Makeup&) const = default;
    };

    void RefreshMakeup();
    void MeasureParts();
    int Group() const;
    void FollowTransform(float seconds);
    void ApplyMotion(float seconds);
    void RefreshJoint();
    void DropJoint();

    Pose TransformPose() const;
    Pose SolvedPose() const;
    void Place(const Pose& pose);
    btTransform MassFrame(const Pose& pose) const;

    btDynamicsWorld& world;
    Rigidbody& source;
    btRigidBody body{0, nullptr, nullptr};
    std::unique_ptr<SolidShape> shape;
    Makeup makeup;
    Pose lastSeen;           ///< Where the last step left the transform.
    Pose kinematicTarget;    ///< Where this step takes a kinematic body.
    bool rebuilt = false;    ///< In this step.
    bool displaced = false;  ///< In this step, by something other than physics.

    SolverBody* parent = nullptr;
    const RagdollJoint* joint = nullptr;
    Quat restRotation;  ///< In the parent's space.
    std::unique_ptr<btConeTwistConstraint> constraint;

    std::vector<PlacedShape> parts;  ///< Kept between steps only for its memory.
};
