/*
 * Loads the effects' picture on the first call and returns that same texture from then on.
 */
#include "content/particles/ParticleAtlas.h"

const TexturePtr& ParticleAtlas() {
    static const TexturePtr atlas = Texture::FromSvg("sprites/effects/Particles.svg");
    return atlas;
}
