/*
 * Turns colliders into shapes placed in the world. `Placed` reads the transform on each call and
 * has the subclass scale its own dimensions, so later changes to fields or transform are picked
 * up. Box and convex colliders settle missing dimensions from the object's mesh in `OnCreate`.
 * Enabling and disabling add and remove the collider in the current `PhysicsWorld`.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshRenderer.h"

namespace {

MeshPtr MeshOf(const SceneObject& object) {
    const auto renderer = object.GetComponent<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

std::vector<Vec3> OutlineOf(const SceneObject& object) {
    std::vector<Vec3> points;
    if (const MeshPtr mesh = MeshOf(object)) {
        for (const MeshVertex& vertex : mesh->Data().vertices) {
            // Vertices often repeat a position; each is kept once. The search is linear, so large
            // meshes cost the square of their points.
            if (std::ranges::find(points, vertex.position) == points.end()) points.push_back(vertex.position);
        }
    }
    if (!points.empty()) return points;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose x, y and z: 5 gives (0.5, -0.5, 0.5).
        points.push_back(Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f);
    }
    return points;
}

}  // namespace

PlacedShape Collider::Placed() const {
    const Transform& node = GetTransform();
    return {Scaled(node.LossyScale()), node.TransformPoint(center), node.Rotation()};
}

void Collider::OnEnable() {
    PhysicsWorld::Current().colliders.Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().colliders.Remove(*this);
}

void BoxCollider::OnCreate() {
    // Only a size of zero on all axes counts as not given.
    if (size != Vec3(0)) return;
    const MeshPtr mesh = MeshOf(Object());
    size = mesh ? mesh->GetBounds().Size() : Vec3(1);
    // The mesh may not be centred on its origin, so its centre replaces the one passed in.
    if (mesh) center = mesh->GetBounds().Center();
}

Shape BoxCollider::Scaled(Vec3 scale) const {
    // A mirroring scale is negative, but extents must not be.
    return {.halfExtents = glm::abs(size * scale) * 0.5f};
}

Shape SphereCollider::Scaled(Vec3 scale) const {
    const Vec3 growth = glm::abs(scale);
    return {.radius = radius * std::max({growth.x, growth.y, growth.z})};
}

Shape CapsuleCollider::Scaled(Vec3 scale) const {
    const Vec3 growth = glm::abs(scale);
    const int axis = static_cast<int>(direction);
    // The thickness follows the larger scale of the two axes across the capsule; for Y these are Z
    // and X.
    Shape shape{.radius = radius * std::max(growth[(axis + 1) % 3], growth[(axis + 2) % 3])};
    // Half the straight part, without the cap: height 2 and radius 0.5 give 0.5. A capsule wider
    // than it is tall stops at 0 and becomes a sphere.
    shape.halfExtents[axis] = std::max(0.f, height * growth[axis] * 0.5f - shape.radius);
    return shape;
}

void ConvexCollider::OnCreate() {
    // The outline falls back to a cube, so `points.front()` below has a point to read.
    if (points.empty()) points = OutlineOf(Object());
    Bounds bounds{points.front(), points.front()};
    for (const Vec3& point : points) bounds.Encapsulate(point);
    // Points are moved to lie about the middle of their bounds and `center` takes up the shift, so
    // the hull stays in place and `halfExtents` fits it evenly.
    for (Vec3& point : points) point -= bounds.Center();
    center += bounds.Center();
    halfExtents = bounds.Size() * 0.5f;
}

Shape ConvexCollider::Scaled(Vec3 scale) const {
    // The points are passed unscaled with their signed scale beside them, while the extents are
    // already scaled.
    return {.halfExtents = glm::abs(halfExtents * scale), .points = points, .pointScale = scale};
}
