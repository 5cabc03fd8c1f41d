#pragma once

#include "platform/render/Texture.h"

/// The one texture that holds every `ParticleShape`.
const TexturePtr& ParticleAtlas();
