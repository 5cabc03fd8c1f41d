/*
 * Builds Bullet's collision shapes from a body's parts and decides which groups of solids meet.
 * The parts become children of one compound, shifted so that the mean of their centres lies at its
 * origin, which Bullet takes as the centre of mass. The parts are also kept as given, so that
 * Matches can tell whether a rebuild is needed.
 */
#include "platform/physics/solver/SolidShape.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/solver/BulletMath.h"
#include "platform/scene/Layers.h"

namespace {

/// The solver cannot handle less, and things do grow from a scale of zero.
constexpr float Thinnest = 0.01f;
constexpr float EmptyBodyRadius = 0.5f;

std::unique_ptr<btCollisionShape> MakeHull(const Shape& shape) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(Thinnest);
    // `false` puts off the bounds, which are then worked out once for all the points.
    for (const Vec3& point : shape.points) hull->addPoint(ToBullet(point * shape.pointScale), false);
    hull->recalcLocalAabb();
    return hull;
}

std::unique_ptr<btCollisionShape> MakeShape(const Shape& shape) {
    if (!shape.points.empty()) return MakeHull(shape);
    const Vec3 half = shape.halfExtents;
    if (shape.radius < Thinnest) return std::make_unique<btBoxShape>(ToBullet(glm::max(half, Thinnest)));
    // Bullet's length leaves out the round ends: a radius of 0.5 and a half extent of 1 give a
    // middle of 2 and a capsule of 3 in all.
    if (half.x > 0) return std::make_unique<btCapsuleShapeX>(shape.radius, 2 * half.x);
    if (half.y > 0) return std::make_unique<btCapsuleShape>(shape.radius, 2 * half.y);
    if (half.z > 0) return std::make_unique<btCapsuleShapeZ>(shape.radius, 2 * half.z);
    return std::make_unique<btSphereShape>(shape.radius);
}

bool AreAlike(const PlacedShape& left, const PlacedShape& right) {
    constexpr float Rounding = 1e-3f;
    return Distance(left.center, right.center) < Rounding &&
           Distance(left.shape.halfExtents, right.shape.halfExtents) < Rounding &&
           std::abs(left.shape.radius - right.shape.radius) < Rounding &&
           left.shape.points.size() == right.shape.points.size();
}

}  // namespace

int SolidGroup::OfLayer(int layer) {
    if (layer == Layers::Ground) return Ground;
    return layer == Layers::Debris ? Debris : Body;
}

// Bullet lets a pair meet only if each side's mask accepts the other's group, so an entry here
// needs its counterpart.
int SolidGroup::MetBy(int group) {
    switch (group) {
        case Ground:
            return Body | Debris;
        case Body:
            return Ground | Body;
        case Debris:
            return Ground;
        default:
            return 0;
    }
}

SolidShape::SolidShape(std::span<const PlacedShape> parts) : source(parts.begin(), parts.end()) {
    // Finished before any child is added, since each offset needs the final mean. Centres at 0 and
    // 4 give 2, and offsets of -2 and 2.
    for (const PlacedShape& part : parts) centerOfMass += part.center / static_cast<float>(parts.size());
    for (const PlacedShape& part : parts) Add(part.shape, part.center - centerOfMass);
    if (parts.empty()) Add({.radius = EmptyBodyRadius}, {});
}

void SolidShape::Add(const Shape& shape, Vec3 center) {
    // The compound keeps only a raw pointer, so `children` must own the shape for as long.
    children.push_back(MakeShape(shape));
    compound.addChildShape(ToBullet(center, {}), children.back().get());
}

bool SolidShape::Matches(std::span<const PlacedShape> parts) const {
    return std::ranges::equal(source, parts, AreAlike);
}
