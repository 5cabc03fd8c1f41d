#pragma once

#include "content/particles/ParticleShape.h"
#include "platform/render/effects/ParticleSystem.h"

/// The layers that effects are made of. Each function adds one `ParticleSystem` to an object and returns it
/// for further tuning. An object's later layers are drawn over its earlier ones. From the game camera,
/// nothing under about 0.25 units wide can be made out.
namespace ParticleKit {

/// One shape that stays where it is.
struct Single {
    float size = 1;
    Color color = Color::White();
    float seconds = 0.3f;
    float delay = 0;
};

/// Pops open and is gone: the first instant of a hit.
ParticleSystem& AddFlash(SceneObject& object, ParticleShape shape, const Single& flash);
/// Spreads level with the ground to `size` across, and fades.
ParticleSystem& AddRing(SceneObject& object, const Single& ring);
/// Lies on the ground, and fades toward the end of its time.
ParticleSystem& AddMark(SceneObject& object, ParticleShape shape, const Single& mark);
/// Stays on its object, behind any mesh there, for as long as that is active: a halo, a sign.
ParticleSystem& AddSteady(SceneObject& object, ParticleShape shape, float size, Color color);

/// Many, thrown at once.
struct Scatter {
    int count = 8;
    float size = 0.5f;  ///< Of the largest.
    float reach = 1;    ///< About how far the fastest get.
    float seconds = 0.6f;
    std::vector<Color> colors;
    float delay = 0;
};

/// Billow out, rise a little and shrink away: smoke, dust, a fireball.
ParticleSystem& AddPuffs(SceneObject& object, const Scatter& puffs);
/// Low puffs that roll outward along the ground.
ParticleSystem& AddDustRing(SceneObject& object, const Scatter& dust);
/// Shoot outward, point first.
ParticleSystem& AddSparks(SceneObject& object, const Scatter& sparks,
                          ParticleShape shape = ParticleShape::Spark);
/// Fly up, spin and fall.
ParticleSystem& AddChunks(SceneObject& object, ParticleShape shape, const Scatter& chunks);
/// Drift outward and glint.
ParticleSystem& AddGlints(SceneObject& object, ParticleShape shape, const Scatter& glints);

/// A steady flow that rises from a patch of ground, and stays behind when the object moves. For a trail,
/// set the system's `emission.rateOverDistance`.
struct Stream {
    float rate = 12;    ///< A second.
    float size = 0.6f;  ///< Of the largest.
    float radius = 0.3f;
    float height = 1;
    float seconds = 0.7f;  ///< The life of one particle.
    std::vector<Color> colors;
    float duration = ParticleEmission::Endless;
};

/// Bubbles, snowflakes, sparkles and the like.
ParticleSystem& AddRising(SceneObject& object, ParticleShape shape, const Stream& stream);
/// `colors` run from birth to death; none means those of fire.
ParticleSystem& AddFlames(SceneObject& object, const Stream& flames);
/// No colours means sooty grey.
ParticleSystem& AddSmoke(SceneObject& object, const Stream& smoke);

/// Shoots paper about `height` up along the object's Y, again and again, on unscaled time.
ParticleSystem& AddConfetti(SceneObject& object, float height = 5);

}  // namespace ParticleKit
