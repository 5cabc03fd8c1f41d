/*
 * Finds how far one rounded shape can travel before it touches another. Each shape is a core, the
 * hull of its points or a box, thickened by a radius. Sweep wraps both cores without copying them,
 * measures their distance with Bullet's GJK test, takes off the radii and advances by what is
 * left, until the gap closes or the travel proves too short.
 */
#include "platform/physics/solver/Sweep.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "platform/physics/solver/BulletMath.h"

namespace {

constexpr float TouchingGap = 5e-4f;
constexpr int MaxAdvances = 32;

/// Shows a shape's core to Bullet's distance test. It takes any size, zero included, and allocates nothing.
class Core final : public btConvexInternalShape {
public:
    explicit Core(const Shape& whole) : shape(whole) { m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE; }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& toward) const override {
        const Vec3 direction = FromBullet(toward);
        // Without points the core is a box, and step turns each sign into -1 or 1: the direction
        // (2, -3, 0) picks the corner (+x, -y, +z).
        if (shape.points.empty())
            return ToBullet(shape.halfExtents * (glm::step(0.f, direction) * 2.f - 1.f));
        // Scaling the direction once ranks the points as scaling every point would.
        const auto reach = [unscaled = direction * shape.pointScale](Vec3 point) {
            return glm::dot(point, unscaled);
        };
        return ToBullet(std::ranges::max(shape.points, {}, reach) * shape.pointScale);
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Shape& shape;
};

}  // namespace

// Conservative advancement: the mover can always close the present gap without passing through.
std::optional<SweepTouch> Sweep(const PlacedShape& mover, Vec3 travel, const PlacedShape& obstacle) {
    const Core moverCore(mover.shape);
    const Core obstacleCore(obstacle.shape);
    SweepTouch touch{};
    for (int advance = 0; advance < MaxAdvances; ++advance) {
        const Vec3 offset = mover.center + travel * touch.share - obstacle.center;
        btGjkEpaSolver2::sResults result;
        if (!btGjkEpaSolver2::Distance(&obstacleCore, ToBullet({}, obstacle.rotation), &moverCore,
                                       ToBullet(offset, mover.rotation), btVector3(1, 0, 0), result)) {
            return touch;
        }
        // The first witness lies on the obstacle, so this points from it to the mover.
        const Vec3 apart = FromBullet(result.witnesses[1] - result.witnesses[0]);
        const float gap = Length(apart) - mover.shape.radius - obstacle.shape.radius;
        if (gap < TouchingGap) return touch;

        touch.normal = Normalized(apart);
        const float closing = -glm::dot(travel, touch.normal);
        // Standing still or moving away makes closing zero or negative, which ends here, so the
        // division below only sees a positive one. With a gap of 2 and a closing of 10, the share
        // grows by 0.2.
        if (closing * (1 - touch.share) < gap) return std::nullopt;
        touch.share += gap / closing;
    }
    return touch;
}
