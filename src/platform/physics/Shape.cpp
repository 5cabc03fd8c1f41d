/*
 * Finds the world box around a turned shape by adding up the absolute reach of its rotated axes.
 */
#include "platform/physics/Shape.h"

Bounds PlacedShape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 reach = glm::abs(axes[0]) * shape.halfExtents.x + glm::abs(axes[1]) * shape.halfExtents.y +
                       glm::abs(axes[2]) * shape.halfExtents.z + shape.radius;
    return {center - reach, center + reach};
}
