#pragma once

#include <array>

#include "platform/render/DrawItems.h"
#include "platform/render/View.h"
#include "platform/render/effects/Particle.h"

/// The corners that show one particle at that age, before its material's tint. `scale` is its system's.
std::array<DrawVertex, 4> ParticleQuad(const Particle& particle, float age, const Particle::Flight& flight,
                                       float scale, const ParticleLook& look, const View& view);
