#pragma once

#include <limits>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Geometry.h"
#include "platform/render/Texture.h"

// Lengths are in the system's own units, so they grow with its transform's scale. Times are in seconds
// and angles in degrees.

/// Each particle draws its own value from the range. One number means that value exactly.
struct ParticleRange {
    constexpr ParticleRange(float value = 0) : min(value), max(value) {}
    constexpr ParticleRange(float least, float most) : min(least), max(most) {}

    constexpr ParticleRange operator*(float factor) const { return {min * factor, max * factor}; }

    float min;
    float max;
};

/// When particles are born, and for how long.
struct ParticleEmission {
    static constexpr float Endless = std::numeric_limits<float>::infinity();

    int burst = 0;               ///< Born together when the delay ends.
    float burstInterval = 0;     ///< Above 0, the burst repeats at this interval.
    float rateOverTime = 0;      ///< A second.
    float rateOverDistance = 0;  ///< For each world unit that the system moves.
    ParticleRange lifetime = 1;
    float delay = 0;
    float duration = Endless;  ///< How long the rates and repeats go on after the delay.
    int maxParticles = 200;    ///< While this many live, no more are born.
};

/// Where particles start and how they fly.
struct ParticleMotion {
    ParticleRange speed;
    ParticleRange spread;  ///< The angle off `direction`: {0, 30} is a cone, 90 a flat ring, {0, 180} a ball.
    ParticleRange radius;  ///< How far out along its own direction a particle starts.
    Vec3 box;              ///< Half the size of a box that scatters the starts.
    Vec3 direction = Axis::Up;
    float gravity = 0;        ///< Down in the world, however the system is turned; below 0 they rise.
    float drag = 0;           ///< Speed falls to about a third in 1 / `drag` seconds.
    float orbit = 0;          ///< Degrees a second about `direction`, through the system's origin.
    bool worldSpace = false;  ///< Particles stay behind when the system moves.
};

/// A picture in a texture. Systems whose sprites share a texture share draw calls.
struct ParticleSprite {
    TexturePtr texture;  ///< None means the material's.
    Rect area{{0, 0}, {1, 1}};
};

enum class ParticleFacing {
    Camera,
    Stretched,  ///< Faces the camera with its top pointing the way it flies.
    Flat,       ///< Lies level in the world, below other blended things.
};

/// How a particle looks. The curves run over its life, from 0 to 1; an empty one is 1 throughout.
struct ParticleLook {
    ParticleSprite sprite;
    ParticleRange size = 1;            ///< Its width.
    std::vector<Color> colors;         ///< Dealt to the particles in turn. None means white.
    std::vector<Color> colorOverLife;  ///< Evenly spaced; multiplies the particle's own.
    AnimationCurve sizeOverLife;
    AnimationCurve alphaOverLife;
    ParticleFacing facing = ParticleFacing::Camera;
    float aspect = 1;      ///< Height over width.
    ParticleRange angle;   ///< Its turn at birth.
    ParticleRange spin;    ///< Degrees a second.
    ParticleRange tumble;  ///< Degrees a second at which it seems to flip over, as a coin does.
    /// Draws it this many widths nearer the camera, so that it does not cut into the ground or a body.
    float standOff = 0.5f;
};
