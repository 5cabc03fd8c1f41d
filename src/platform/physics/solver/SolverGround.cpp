/*
 * Mirrors one placed collider as a Bullet collision object, which enters the world on the first
 * Follow and leaves it when the mirror is destroyed.
 */
#include "platform/physics/solver/SolverGround.h"

#include "platform/physics/solver/BulletMath.h"

SolverGround::~SolverGround() {
    if (shape) world.removeCollisionObject(&object);
}

void SolverGround::Follow(const PlacedShape& placed) {
    const PlacedShape parts[] = {{.shape = placed.shape}};
    const btTransform pose = ToBullet(placed.center, placed.rotation);
    const bool moved = !(pose == object.getWorldTransform());
    object.setWorldTransform(pose);
    if (shape && shape->Matches(parts)) {
        if (moved) world.updateSingleAabb(&object);
        return;
    }

    // The object leaves the world before its old shape is freed, so Bullet never holds a dangling
    // shape.
    if (shape) world.removeCollisionObject(&object);
    shape = std::make_unique<SolidShape>(parts);
    object.setCollisionShape(shape->Get());
    object.setFriction(SolidFriction);
    object.setActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&object, SolidGroup::Ground, SolidGroup::Body | SolidGroup::Debris);
}
