#pragma once

#include <optional>

#include "platform/core/Random.h"
#include "platform/render/effects/EffectRenderer.h"
#include "platform/render/effects/Particle.h"

/// Emits and shows particles. It is its own renderer: its material's colour and emission tint them all.
///
/// Nothing is born before its next update, so it can be placed and scaled after `Play`. Its chance is its
/// own, and the game's never notices it. Deactivating it removes its particles. Systems at one position
/// are drawn in the order they were added, so several on one object make the layers of one effect.
class ParticleSystem : public EffectRenderer {
public:
    ParticleSystem() = default;
    ParticleSystem(ParticleEmission when, ParticleMotion how, ParticleLook appearance);

    /// Starts the emission over; living particles stay.
    void Play(bool withChildren = true);
    /// Ends the emission; living particles run their course.
    void Stop(bool withChildren = true);
    /// Removes the living particles.
    void Clear(bool withChildren = true);

    /// Particles live, or more are to come.
    bool IsPlaying() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// Around the particles' centres and the system's own position.
    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    ParticleEmission emission;  ///< Its rates may be changed while it plays.
    ParticleMotion motion;
    ParticleLook look;
    bool playOnCreate = true;  ///< And whenever it is activated again.
    bool unscaledTime = false;

private:
    /// The emission's progress since `Play`.
    struct Run {
        double seconds = 0;
        int bursts = 0;
        float owed = 0;  ///< The fraction of a particle that the rates have earned so far.
        std::optional<Vec3> lastPosition;
    };

    std::vector<Ref<ParticleSystem>> Family(bool withChildren);
    void EmitBursts(double activeSeconds);
    void EmitAtRates(float seconds, Vec3 moved);
    void Emit(float age, Vec3 shift);
    float AgeOf(const Particle& particle) const { return static_cast<float>(now - particle.birthTime); }
    const Mat4& FrameOf(const Particle& particle, const Mat4& present) const;

    std::vector<Particle> particles;  ///< Oldest first.
    std::optional<Run> run;
    RandomGenerator chance;
    unsigned turn = 0;
    double now = 0;
};
