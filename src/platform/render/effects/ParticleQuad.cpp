/*
 * Builds the four corners of one particle's quad. Its age as a share of its lifetime drives the
 * size, colour and alpha curves, while its facing, angle, spin and flight decide the axes along
 * which the corners are spread.
 */
#include "platform/render/effects/ParticleQuad.h"

#include "platform/render/Camera.h"

namespace {

/// A tumbling particle never turns quite edge-on, where it would flicker.
constexpr float ThinnestShare = 0.3f;

float Factor(const AnimationCurve& curve, float life) {
    return curve.Keys().empty() ? 1 : curve.Evaluate(life);
}

Color ColorAt(const std::vector<Color>& gradient, float life) {
    if (gradient.empty()) return Color::White();
    const std::size_t last = gradient.size() - 1;
    // With three colours, life 0.75 gives 1.5, halfway between the second and third. At life 1 the
    // index is already the last, and the `min` below keeps the second read in range.
    const float along = life * last;
    const auto index = static_cast<std::size_t>(along);
    return Lerp(gradient[index], gradient[std::min(index + 1, last)], along - index);
}

struct Axes {
    Vec3 right;
    Vec3 up;
};

Axes Turned(const Axes& axes, float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // A positive angle turns right toward up; at 90 degrees right becomes up, and up becomes left.
    return {axes.right * cosine + axes.up * sine, axes.up * cosine - axes.right * sine};
}

Axes AxesOf(ParticleFacing facing, float degrees, Vec3 velocity, const View& view) {
    if (facing == ParticleFacing::Flat) return Turned({Axis::Right, Axis::Forward}, glm::radians(degrees));
    // The heading turns `up` onto the flight as seen on screen: flying straight up gives 0, flying
    // right gives −90 degrees.
    const float heading = facing == ParticleFacing::Stretched
                              ? std::atan2(-glm::dot(velocity, view.right), glm::dot(velocity, view.up))
                              : 0;
    return Turned({view.right, view.up}, heading + glm::radians(degrees));
}

Vec3 TowardCamera(Vec3 point, const View& view) {
    // An orthographic camera sees along parallel lines, so the way toward it is the same from any
    // point.
    return view.camera && view.camera->orthographic ? -view.forward : Normalized(view.position - point);
}

}  // namespace

std::array<DrawVertex, 4> ParticleQuad(const Particle& particle, float age, const Particle::Flight& flight,
                                       float scale, const ParticleLook& look, const View& view) {
    // The lifetime must be above 0. `ParticleSystem::Draw` ensures this by skipping particles
    // whose age has reached theirs.
    const float life = Clamp01(age / particle.lifetime);
    const float width = particle.size * scale * Factor(look.sizeOverLife, life);
    // Its angle serves as a head start, so that those born together do not flip in step.
    const float tumbled = particle.tumble == 0 ? 0 : particle.angle + particle.tumble * age;
    // Only the width shrinks with the flip: at 60 degrees it is halved, and at 90 the floor holds
    // it at 0.3.
    const float flip = std::max(std::abs(std::cos(glm::radians(tumbled))), ThinnestShare);
    const Axes axes = AxesOf(look.facing, particle.angle + particle.spin * age, flight.velocity, view);
    const Vec3 right = axes.right * (width * flip / 2);
    const Vec3 up = axes.up * (width * look.aspect / 2);

    Vec3 center = flight.position;
    // Moving along the line of sight leaves the centre at the same place on the screen. A width of
    // 2 with a stand-off of 0.5 moves it 1 unit.
    if (look.facing != ParticleFacing::Flat) center += TowardCamera(center, view) * (width * look.standOff);

    Color color = particle.color * ColorAt(look.colorOverLife, life);
    color.a *= Factor(look.alphaOverLife, life);

    const Vec2 low = look.sprite.area.Min();
    const Vec2 high = look.sprite.area.Max();
    // All four corners carry the same colour, and `ParticleSystem::Draw` relies on this when it
    // tints only the first.
    return {{{center - right - up, low, color},
             {center - right + up, {low.x, high.y}, color},
             {center + right + up, high, color},
             {center + right - up, {high.x, low.y}, color}}};
}
