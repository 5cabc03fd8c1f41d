#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "platform/physics/solver/SolidShape.h"

/// A solid, body-less collider on the Ground layer, as Bullet knows it.
class SolverGround {
public:
    explicit SolverGround(btCollisionWorld& bulletWorld) : world(bulletWorld) {}
    SolverGround(const SolverGround&) = delete;
    ~SolverGround();

    void Follow(const PlacedShape& placed);

private:
    btCollisionWorld& world;
    std::unique_ptr<SolidShape> shape;
    btCollisionObject object;
};
