#pragma once

#include <vector>

#include "platform/physics/Shape.h"
#include "platform/scene/SceneObject.h"

/// A volume that follows its transform, scale included. `SetEnabled` switches it; its fields may change
/// at any time.
///
/// Any collider enters triggers and is found by queries, except that one on the Debris layer enters
/// nothing. One that is not a trigger is also solid when its own object has a `Rigidbody` or lies on the
/// Ground layer. The rest never reach the solver, so hundreds may move every step.
class Collider : public Component {
public:
    PlacedShape Placed() const;
    Bounds WorldBounds() const { return Placed().WorldBounds(); }
    /// `Placed().shape` for a transform of that lossy scale.
    virtual Shape Scaled(Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 center;  ///< In the object's own space.
    bool isTrigger = false;
    /// For a fast trigger: it meets everything on the straight way from its place in the last step, in
    /// order of travel. A contact that turns its body round puts the body back there and ends the sweep.
    bool isSwept = false;
    /// An ancestor that hears this collider's contacts in place of its own object.
    Ref<SceneObject> listener;

protected:
    explicit Collider(Vec3 localCenter) : center(localCenter) {}
};

class BoxCollider final : public Collider {
public:
    /// Given no size, it fits the object's mesh when it is created (a unit cube if there is none).
    explicit BoxCollider(Vec3 fullSize = {}, Vec3 localCenter = {}) : Collider(localCenter), size(fullSize) {}

    void OnCreate() override;

    Vec3 size;

private:
    Shape Scaled(Vec3 scale) const override;
};

/// Grows with the largest of its scales.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float ballRadius = 0.5f, Vec3 localCenter = {})
        : Collider(localCenter), radius(ballRadius) {}

    float radius;

private:
    Shape Scaled(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
public:
    enum class Direction { X, Y, Z };

    explicit CapsuleCollider(float capRadius = 0.5f, float fullHeight = 2, Vec3 localCenter = {},
                             Direction along = Direction::Y)
        : Collider(localCenter), radius(capRadius), height(fullHeight), direction(along) {}

    float radius;
    float height;  ///< From end to end, the caps included.
    Direction direction;

private:
    Shape Scaled(Vec3 scale) const override;
};

/// The convex hull of some points.
class ConvexCollider final : public Collider {
public:
    /// Given no points, it wraps the object's mesh when it is created (a unit cube if there is none).
    explicit ConvexCollider(std::vector<Vec3> localPoints = {})
        : Collider({}), points(std::move(localPoints)) {}

    void OnCreate() override;

private:
    Shape Scaled(Vec3 scale) const override;

    std::vector<Vec3> points;  ///< About `center`, once created.
    Vec3 halfExtents;
};
