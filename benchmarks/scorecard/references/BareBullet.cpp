/*
 * Copies the scene's active bodies, solid ground and ragdoll joints into a plain Bullet world,
 * whose steps show what the physics costs alone. The constructor adds the bodies before the
 * joints, because a joint looks up both its ends by object id. From then on Step advances only the
 * copy, and nothing is written back to the scene.
 */
#include "references/BareBullet.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Joints.h"
#include "platform/physics/Physics.h"
#include "platform/physics/solver/BulletMath.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"

namespace {

// The result is empty when an object has only triggers or colliders that are not running.
std::vector<PlacedShape> SolidPartsOf(const SceneObject& object) {
    std::vector<PlacedShape> parts;
    for (const auto& collider : object.GetComponents<Collider>()) {
        if (collider->IsRunning() && !collider->isTrigger)
            parts.push_back(
                {collider->Placed().shape, collider->center * object.GetTransform().LossyScale()});
    }
    return parts;
}

}  // namespace

BareBullet::BareBullet() {
    world.setGravity(ToBullet(Physics::Gravity));
    for (const auto& object : Scene::Objects()) {
        if (!object->IsActiveInHierarchy()) continue;
        if (const auto body = object->GetComponent<Rigidbody>()) {
            AddBody(*body);
        } else if (object->layer == Layers::Ground && !SolidPartsOf(*object).empty()) {
            // Bullet treats a body of mass 0 as static.
            AddBody(*object, 0);
        }
    }
    for (const auto& joint : Scene::FindAll<RagdollJoint>()) AddJoint(*joint);
    Step();  // The first also makes every contact from nothing.
}

BareBullet::~BareBullet() {
    // The world holds plain pointers, so the joints are taken out before their owners free them.
    for (const auto& joint : joints) world.removeConstraint(joint.get());
}

void BareBullet::Step() {
    // With no substeps allowed, Bullet takes the whole time as a single step, so each call is
    // exactly one.
    world.stepSimulation(Time::FixedDeltaTime, 0);
}

btRigidBody& BareBullet::AddBody(const SceneObject& object, float mass) {
    const std::vector<PlacedShape> parts = SolidPartsOf(object);
    SolidShape& shape = *shapes.emplace_back(std::make_unique<SolidShape>(parts));
    btVector3 inertia;
    shape.Get()->calculateLocalInertia(mass, inertia);

    btRigidBody& body =
        *(bodies[object.Id()] = std::make_unique<btRigidBody>(mass, nullptr, shape.Get(), inertia));
    const Transform& node = object.GetTransform();
    // Bullet places a body by its centre of mass, which may lie away from the object's origin, so
    // the offset is rotated and added.
    body.setCenterOfMassTransform(
        ToBullet(node.Position() + node.Rotation() * shape.CenterOfMass(), node.Rotation()));
    body.setFriction(SolidFriction);
    // Group 0 shares no bit with any mask, so a body without solid parts meets nothing, yet can
    // still move and carry a joint.
    const int group = parts.empty() ? 0 : SolidGroup::OfLayer(object.layer);
    world.addRigidBody(&body, group, SolidGroup::MetBy(group));
    return body;
}

void BareBullet::AddBody(const Rigidbody& source) {
    btRigidBody& body = AddBody(source.Object(), source.IsKinematic() ? 0 : source.mass);
    // This must follow addRigidBody, which gives a body the world's gravity and would overwrite
    // the zero.
    if (!source.useGravity) body.setGravity({0, 0, 0});
    body.setLinearVelocity(ToBullet(source.Velocity()));
    body.setAngularVelocity(ToBullet(source.AngularVelocity()));
}

void BareBullet::AddJoint(const RagdollJoint& source) {
    if (!source.connectedBody) return;
    // Both ends must have been copied as bodies, or `at` throws.
    btRigidBody& limb = *bodies.at(source.Object().Id());
    btRigidBody& parent = *bodies.at(source.connectedBody->Object().Id());
    const Transform& node = source.GetTransform();
    // Bullet's cone-twist joint twists about its local x axis, so x is turned onto the source's
    // axis. The one world-space pivot is then expressed in the frame of each body.
    const btTransform pivot =
        ToBullet(node.Position(), node.Rotation() * FromToRotation(Axis::Right, source.axis));

    btConeTwistConstraint& joint = *joints.emplace_back(
        std::make_unique<btConeTwistConstraint>(parent, limb, parent.getWorldTransform().inverseTimes(pivot),
                                                limb.getWorldTransform().inverseTimes(pivot)));
    const float swing = glm::radians(source.swingLimit);
    joint.setLimit(swing, swing, glm::radians(source.twistLimit));
    // The flag turns off collisions between the two linked bodies.
    world.addConstraint(&joint, true);
}
