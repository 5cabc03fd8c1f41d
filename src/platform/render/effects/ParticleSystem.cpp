/*
 * Emits, ages and draws particles against a clock of its own that OnUpdate advances. Each update
 * first removes those past their lifetime and then, while `run` is set, emits the bursts and
 * rate-earned particles that are due. Play replaces `run` and Stop empties it, while living
 * particles carry on either way. Draw and GetBounds derive each flight from its age, so they leave
 * the particles unchanged.
 */
#include "platform/render/effects/ParticleSystem.h"

#include "platform/render/DrawList.h"
#include "platform/render/effects/ParticleQuad.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"

ParticleSystem::ParticleSystem(ParticleEmission when, ParticleMotion how, ParticleLook appearance)
    : emission(when), motion(how), look(std::move(appearance)) {}

std::vector<Ref<ParticleSystem>> ParticleSystem::Family(bool withChildren) {
    return withChildren ? GetComponentsInChildren<ParticleSystem>() : std::vector<Ref<ParticleSystem>>{this};
}

void ParticleSystem::Play(bool withChildren) {
    for (const auto& system : Family(withChildren)) system->run = Run();
}

void ParticleSystem::Stop(bool withChildren) {
    for (const auto& system : Family(withChildren)) system->run.reset();
}

void ParticleSystem::Clear(bool withChildren) {
    for (const auto& system : Family(withChildren)) system->particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    const bool continuous =
        emission.rateOverTime > 0 || emission.rateOverDistance > 0 || emission.burstInterval > 0;
    // A system with a single burst counts as playing until that burst has been emitted, and after
    // that only while its particles live.
    return !particles.empty() || (run && (continuous || run->bursts == 0));
}

void ParticleSystem::OnCreate() {
    particles.reserve(emission.maxParticles);
    chance = RandomGenerator(Id());
    // A random first turn varies where the round of directions and colours begins.
    turn = static_cast<unsigned>(chance.NextBits());
}

void ParticleSystem::OnEnable() {
    if (playOnCreate) run = Run();
}

void ParticleSystem::OnDisable() {
    run.reset();
    particles.clear();
}

void ParticleSystem::OnUpdate() {
    const float seconds = unscaledTime ? Time::RealDeltaTime() : Time::DeltaTime();
    // While time stands still the last position is kept too, so any movement meanwhile counts at
    // the next step.
    if (seconds == 0) return;
    now += seconds;
    std::erase_if(particles, [&](const Particle& particle) { return AgeOf(particle) >= particle.lifetime; });
    if (!run) return;

    const Vec3 position = GetTransform().Position();
    // The first update after Play has no last position and so counts as no movement. Updating it
    // before the delay check keeps travel during the delay from earning particles later.
    const Vec3 moved = position - std::exchange(run->lastPosition, position).value_or(position);
    run->seconds += seconds;
    const double activeSeconds = run->seconds - emission.delay;
    if (activeSeconds < 0) return;

    // Capping the time at the duration still pays bursts that fell due before the end when a frame
    // steps past it. This must come before the reset, as EmitBursts uses `run`.
    EmitBursts(std::min<double>(activeSeconds, emission.duration));
    if (activeSeconds > emission.duration) {
        run.reset();
    } else {
        EmitAtRates(seconds, moved);
    }
}

void ParticleSystem::EmitBursts(double activeSeconds) {
    // With an interval of 0.5 and 1.2 seconds active, 3 bursts are due. A long frame pays all
    // those it missed.
    const int due =
        1 + (emission.burstInterval > 0 ? static_cast<int>(activeSeconds / emission.burstInterval) : 0);
    for (; run->bursts < due; ++run->bursts) {
        for (int index = 0; index < emission.burst; ++index) Emit(0, {});
    }
}

void ParticleSystem::EmitAtRates(float seconds, Vec3 moved) {
    const float earned = emission.rateOverTime * seconds + emission.rateOverDistance * Length(moved);
    if (earned <= 0) return;
    const float owed = run->owed + earned;
    // The fraction carries over, so low rates still add up to whole particles across frames.
    run->owed = glm::fract(owed);
    // Each is born at its own moment of the frame and place on the way, so a fast mover leaves no gaps.
    for (int left = std::min(static_cast<int>(owed), emission.maxParticles); left > 0; --left) {
        // If 0.4 was owed and 2 are earned, two are born, 0.7 and then 0.2 of the frame ago.
        // Counting down emits the oldest first.
        const float shareAgo = Clamp01((run->owed + left - 1) / earned);
        Emit(seconds * shareAgo, -moved * shareAgo);
    }
}

void ParticleSystem::Emit(float age, Vec3 shift) {
    // At the limit a particle is dropped, not postponed: its burst or earned share is spent all
    // the same.
    if (ParticleCount() >= emission.maxParticles) return;
    Particle& particle = particles.emplace_back(Particle::Roll(motion, look, turn++, chance));
    particle.birthFrame = GetTransform().WorldMatrix();
    // The shift shows only with `motion.worldSpace`, since FrameOf otherwise uses the system's
    // present frame.
    particle.birthFrame[3] += Vec4(shift, 0);
    particle.birthTime = now - age;
    particle.lifetime = chance.Range(emission.lifetime.min, emission.lifetime.max);
}

// The result refers to one of the arguments, so both must outlive its use.
const Mat4& ParticleSystem::FrameOf(const Particle& particle, const Mat4& present) const {
    return motion.worldSpace ? particle.birthFrame : present;
}

Bounds ParticleSystem::GetBounds() const {
    const Transform& placed = GetTransform();
    Bounds bounds{placed.Position(), placed.Position()};
    for (const Particle& particle : particles)
        bounds.Encapsulate(
            particle.FlightAt(AgeOf(particle), motion, FrameOf(particle, placed.WorldMatrix())).position);
    return bounds;
}

void ParticleSystem::Draw(DrawList& list) {
    if (particles.empty()) return;
    const Mat4& present = GetTransform().DrawMatrix();
    // The buffer is shared among effect renderers and still holds the corners of the last draw.
    corners.clear();
    for (const Particle& particle : particles) {
        const Mat4& frame = FrameOf(particle, present);
        const float age = AgeOf(particle);
        // Emission runs after the removal in OnUpdate, so a backdated particle can be born already
        // past its lifetime. It is skipped here until the next update removes it.
        if (age >= particle.lifetime) continue;
        const auto quad = ParticleQuad(particle, age, particle.FlightAt(age, motion, frame),
                                       UniformScaleOf(frame), look, list.GetView());
        const Color color = Tinted(quad.front().color);
        for (const DrawVertex& corner : quad) corners.push_back({corner.position, corner.uv, color});
    }

    DrawStyle style = Style();
    if (look.sprite.texture) style.texture = look.sprite.texture;
    // Flat particles take this queue even when the material names another.
    if (look.facing == ParticleFacing::Flat) style.renderQueue = RenderQueue::Decal;
    list.AddQuads(style, present[3], corners);
}
