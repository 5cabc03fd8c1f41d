#pragma once

#include <memory>
#include <span>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "platform/physics/Shape.h"

/// Which solids meet, as Bullet's filter groups.
namespace SolidGroup {
inline constexpr int Ground = 1;
inline constexpr int Body = 2;
inline constexpr int Debris = 4;

int OfLayer(int layer);
/// None for group 0, which is that of a body with no solid part.
int MetBy(int group);
}  // namespace SolidGroup

inline constexpr float SolidFriction = 0.8f;

/// Bullet's copy of some shapes, each placed (unturned) in one body's space.
class SolidShape {
public:
    /// With no parts it is a small ball, which gives a body its inertia.
    explicit SolidShape(std::span<const PlacedShape> parts);

    /// True when `parts` are, but for rounding, what it was made from.
    bool Matches(std::span<const PlacedShape> parts) const;
    /// The mean of the parts' centres. Bullet's shape lies around this point.
    Vec3 CenterOfMass() const { return centerOfMass; }
    btCollisionShape* Get() { return &compound; }

private:
    void Add(const Shape& shape, Vec3 center);

    std::vector<PlacedShape> source;
    Vec3 centerOfMass;
    std::vector<std::unique_ptr<btCollisionShape>> children;
    btCompoundShape compound{false};
};
