/*
 * Ties one Rigidbody to its Bullet body. BeginStep rebuilds the Bullet side if the mass, group or
 * parts have changed, takes over the transform if it was moved from outside, loads the velocities
 * and renews the joint; EndStep writes the solved motion back. Bullet places a body by its centre
 * of mass and the scene by its object's origin, so MassFrame and SolvedPose convert between the
 * two. `lastSeen` holds the pose that the last step left, which is how an outside move is noticed.
 */
#include "platform/physics/solver/SolverBody.h"

#include "platform/physics/Physics.h"
#include "platform/physics/solver/BulletMath.h"
#include "platform/scene/ComponentCast.h"

namespace {

/// Limbs with their true inertia spin so easily that the joints cannot hold them.
constexpr float LimbInertiaFactor = 3;

/// 1 on each free axis and 0 on each frozen one. `firstFlag` is the flag of the X axis.
Vec3 FreeAxes(RigidbodyConstraints constraints, RigidbodyConstraints firstFlag) {
    // Each further axis is the next bit: from FreezePositionX, 2, axis 2 gives 8, which is
    // FreezePositionZ.
    const auto isFree = [&](int axis) {
        return (static_cast<int>(constraints) & static_cast<int>(firstFlag) << axis) == 0;
    };
    return {isFree(0), isFree(1), isFree(2)};
}

Vec3 Slowed(Vec3 velocity, float damping, float limit, float seconds) {
    const float speed = Length(velocity);
    // A speed of 40 with a limit of 20 is halved. Dividing by the damping term, however large it
    // is, can slow a body but never reverse it.
    return (speed > limit ? velocity * (limit / speed) : velocity) / (1 + damping * seconds);
}

}  // namespace

SolverBody::SolverBody(btDynamicsWorld& bulletWorld, Rigidbody& component)
    : world(bulletWorld), source(component), lastSeen(TransformPose()) {
    body.setFriction(SolidFriction);
    // ApplyMotion adds gravity itself, depending on `useGravity`; without this flag it would count
    // twice.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

SolverBody::~SolverBody() {
    DropJoint();
    if (shape) world.removeRigidBody(&body);
}

void SolverBody::HangFrom(SolverBody* parentBody, const RagdollJoint* limbJoint) {
    // Taken over even when the parent is unchanged, so that the pointer is current. The rest
    // rotation stays, and with it the pose from which the limits count.
    joint = limbJoint;
    if (parentBody == parent) return;
    DropJoint();
    parent = parentBody;
    if (parent) restRotation = glm::conjugate(parent->TransformPose().rotation) * TransformPose().rotation;
}

void SolverBody::BeginStep(float seconds) {
    RefreshMakeup();
    FollowTransform(seconds);
    if (!source.kinematic) ApplyMotion(seconds);
    // Cleared for kinematic bodies too, so that old pushes do not wait for the day they become
    // dynamic.
    source.force = source.torque = {};
    RefreshJoint();
}

void SolverBody::MeasureParts() {
    parts.clear();
    const Vec3 scale = source.GetTransform().LossyScale();  // The colliders share the body's transform.
    for (const auto& component : source.Object().Components()) {
        const auto* collider = ComponentCast::To<const Collider>(component.Get());
        if (!collider || !collider->IsRunning() || collider->isTrigger) continue;
        parts.push_back({collider->Scaled(scale), collider->center * scale});
    }
}

int SolverBody::Group() const {
    return parts.empty() ? 0 : SolidGroup::OfLayer(source.Object().layer);
}

void SolverBody::RefreshMakeup() {
    MeasureParts();
    const Makeup wanted{source.kinematic ? 0 : source.mass, Group()};
    rebuilt = !shape || wanted != makeup || !shape->Matches(parts);
    if (!rebuilt) return;

    // Read before the shape is replaced, because SolvedPose needs the centre of mass that the old
    // frame was built on.
    const Pose pose = shape ? SolvedPose() : lastSeen;
    if (shape) world.removeRigidBody(&body);
    makeup = wanted;
    shape = std::make_unique<SolidShape>(parts);
    btVector3 inertia;
    shape->Get()->calculateLocalInertia(makeup.mass, inertia);
    body.setCollisionShape(shape->Get());
    body.setMassProps(makeup.mass, parent ? inertia * LimbInertiaFactor : inertia);
    // Set after the mass, because setMassProps changes these flags itself.
    body.setCollisionFlags(source.kinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    Place(pose);
    world.addRigidBody(&body, makeup.group, SolidGroup::MetBy(makeup.group));
    // Keeps Bullet from putting the body to sleep, as its velocities are set from outside in each
    // step.
    body.forceActivationState(DISABLE_DEACTIVATION);
}

void SolverBody::FollowTransform(float seconds) {
    const Pose pose = TransformPose();
    // A limb follows its parent's answer, since its own transform moves whenever the parent's
    // does. A kinematic parent never counts as displaced, so its limbs are dragged by the joint
    // and not carried over.
    displaced = !source.kinematic && (parent ? parent->displaced : pose != lastSeen);
    if (displaced) Place(pose);
    if (!source.kinematic) return;

    // It stays behind for this step with the speed that takes it there, so that it drags and pushes.
    kinematicTarget = pose;
    btVector3 velocity;
    btVector3 spin;
    // A move of 0.1 within a step of 0.02 becomes a speed of 5.
    btTransformUtil::calculateVelocity(body.getWorldTransform(), MassFrame(pose), seconds, velocity, spin);
    body.setLinearVelocity(velocity);
    body.setAngularVelocity(spin);
}

void SolverBody::ApplyMotion(float seconds) {
    const Vec3 slides = FreeAxes(source.constraints, RigidbodyConstraints::FreezePositionX);
    const Vec3 turns = FreeAxes(source.constraints, RigidbodyConstraints::FreezeRotationX);
    const Vec3 acceleration = source.force / source.mass + (source.useGravity ? Physics::Gravity : Vec3());
    const Vec3 velocity = (source.velocity + acceleration * seconds) * slides;
    const Vec3 spinUp = FromBullet(body.getInvInertiaTensorWorld() * ToBullet(source.torque));
    const Vec3 spin = (source.angularVelocity + spinUp * seconds) * turns;

    // Clearing the velocity is not enough: the factors also stop contacts and joints from pushing
    // along a frozen axis during the solve.
    body.setLinearFactor(ToBullet(slides));
    body.setAngularFactor(ToBullet(turns));
    body.setLinearVelocity(ToBullet(Slowed(velocity, source.linearDamping, source.maxSpeed, seconds)));
    body.setAngularVelocity(ToBullet(Slowed(spin, source.angularDamping, source.maxAngularSpeed, seconds)));
}

void SolverBody::RefreshJoint() {
    // The constraint's frames are measured from both centres of mass, so it is out of date once
    // either body is rebuilt.
    if (!parent || (constraint && !rebuilt && !parent->rebuilt)) return;
    DropJoint();
    if (source.kinematic && parent->source.kinematic) return;

    // Bullet's cone opens along X.
    const Quat cone = FromToRotation(Axis::Right, joint->axis);
    const Pose parentPose = parent->TransformPose();
    // The limb's origin in its parent's space. Both frames then subtract a centre of mass, because
    // Bullet measures them from there.
    const Vec3 pivot = glm::conjugate(parentPose.rotation) * (TransformPose().position - parentPose.position);
    constraint = std::make_unique<btConeTwistConstraint>(
        parent->body, body, ToBullet(pivot - parent->shape->CenterOfMass(), restRotation * cone),
        ToBullet(-shape->CenterOfMass(), cone));
    const float swing = glm::radians(joint->swingLimit);
    constraint->setLimit(swing, swing, glm::radians(joint->twistLimit));
    // `true` stops the two linked bodies from colliding with each other.
    world.addConstraint(constraint.get(), true);
}

void SolverBody::DropJoint() {
    if (constraint) world.removeConstraint(constraint.get());
    constraint.reset();
}

void SolverBody::EndStep() {
    if (source.kinematic) {
        // Puts the body exactly on its target, whatever the solver made of the speed.
        Place(kinematicTarget);
        lastSeen = TransformPose();
        return;
    }
    source.velocity = FromBullet(body.getLinearVelocity());
    source.angularVelocity = FromBullet(body.getAngularVelocity());

    Transform& node = source.GetTransform();
    const Pose pose = SolvedPose();
    if (!parent) node.SetPosition(pose.position);
    node.SetRotation(pose.rotation);
    // Read back instead of copied from `pose`: rounding in the transform would otherwise look like
    // an outside move in the next step.
    lastSeen = TransformPose();
}

SolverBody::Pose SolverBody::TransformPose() const {
    const Transform& node = source.GetTransform();
    return {node.Position(), node.Rotation()};
}

SolverBody::Pose SolverBody::SolvedPose() const {
    const btTransform& frame = body.getWorldTransform();
    // Undoes MassFrame. An unturned body at x = 5 with its centre of mass at x = 1 has its frame
    // at 6, and this gives 5 again.
    return {FromBullet(frame(ToBullet(-shape->CenterOfMass()))), FromBullet(frame.getRotation())};
}

btTransform SolverBody::MassFrame(const Pose& pose) const {
    return ToBullet(pose.position + pose.rotation * shape->CenterOfMass(), pose.rotation);
}

void SolverBody::Place(const Pose& pose) {
    body.setCenterOfMassTransform(MassFrame(pose));
}
