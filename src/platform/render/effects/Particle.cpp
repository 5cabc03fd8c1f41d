/*
 * Rolls a particle's traits once at birth, then works out its position and velocity for a given
 * age in closed form. Drag and orbit act in the system's own space; the result is then moved by
 * the frame, and gravity is added in the world.
 */
#include "platform/render/effects/Particle.h"

#include "platform/core/Random.h"

namespace {

/// However many are thrown, steps of this angle leave no gaps or clumps around the circle.
constexpr double GoldenAngle = 2.399963229728653;

Vec3 ThrowDirection(const ParticleMotion& motion, unsigned turn, RandomGenerator& chance) {
    // Even in the cosine is even over the sphere.
    const float along = Lerp(std::cos(glm::radians(motion.spread.min)),
                             std::cos(glm::radians(motion.spread.max)), chance.Value());
    // Rounding may carry the square past 1, and the clamp keeps the root from becoming NaN.
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    const double around = turn * GoldenAngle;
    const Vec3 aboutUp(across * std::cos(around), along, across * std::sin(around));
    return FromToRotation(Axis::Up, motion.direction) * aboutUp;
}

}  // namespace

// The birth frame, birth time and lifetime are left for the caller to set. The draws happen in the
// order written, so moving one changes which random numbers the others get.
Particle Particle::Roll(const ParticleMotion& motion, const ParticleLook& look, unsigned turn,
                        RandomGenerator& chance) {
    const auto draw = [&](ParticleRange range) { return chance.Range(range.min, range.max); };
    const Vec3 direction = ThrowDirection(motion, turn, chance);
    const Vec3 scatter{draw({-1, 1}), draw({-1, 1}), draw({-1, 1})};
    return {.start = direction * draw(motion.radius) + scatter * motion.box,
            .velocity = direction * draw(motion.speed),
            .color = look.colors.empty() ? Color::White() : look.colors[turn % look.colors.size()],
            .size = draw(look.size),
            .angle = draw(look.angle),
            .spin = draw(look.spin),
            .tumble = draw(look.tumble)};
}

Particle::Flight Particle::FlightAt(float age, const ParticleMotion& motion, const Mat4& frame) const {
    // The share of its speed left, then that integrated once and twice over its age.
    const bool dragged = motion.drag > 0;
    const float speedLeft = std::exp(-motion.drag * age);
    // With drag 2 at age 0.5, about 0.37 of the speed is left, `coasted` is 0.32 and `fallen`
    // 0.09. Without drag the formulas would divide by zero, so their limits are used.
    const float coasted = dragged ? (1 - speedLeft) / motion.drag : age;
    const float fallen = dragged ? (age - coasted) / motion.drag : age * age / 2;

    const Quat orbit = AngleAxis(motion.orbit * age, motion.direction);
    const Vec3 gravity = Axis::Down * motion.gravity * UniformScaleOf(frame);
    return {Vec3(frame * Vec4(orbit * (start + velocity * coasted), 1)) + gravity * fallen,
            Vec3(frame * Vec4(orbit * velocity * speedLeft, 0)) + gravity * coasted};
}

float UniformScaleOf(const Mat4& frame) {
    // The mean of the three axis lengths: a scale of 1, 2 and 3 gives 2.
    return (Length(frame[0]) + Length(frame[1]) + Length(frame[2])) / 3;
}
