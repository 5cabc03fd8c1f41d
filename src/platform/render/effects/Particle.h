#pragma once

#include "platform/render/effects/ParticleSettings.h"

class RandomGenerator;

/// What a particle was given at birth. Its flight follows from that and its age alone, so nothing is
/// stepped, and a particle that is never drawn costs only its birth.
struct Particle {
    /// `turn` counts the particles of its system, and spreads them evenly around the direction of throw.
    static Particle Roll(const ParticleMotion& motion, const ParticleLook& look, unsigned turn,
                         RandomGenerator& chance);

    struct Flight {
        Vec3 position;
        Vec3 velocity;
    };
    /// In the world, for a system placed by `frame`.
    Flight FlightAt(float age, const ParticleMotion& motion, const Mat4& frame) const;

    Mat4 birthFrame;  ///< Where its system stood.
    double birthTime = 0;
    float lifetime = 0;
    Vec3 start;
    Vec3 velocity;
    Color color = Color::White();
    float size = 0;
    float angle = 0;
    float spin = 0;
    float tumble = 0;
};

/// The one factor by which a system placed by `frame` scales sizes and gravity.
float UniformScaleOf(const Mat4& frame);
