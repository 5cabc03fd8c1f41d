#pragma once

#include "foundation/levels/LevelType.h"
#include "platform/math/Math.h"

enum class AudioType;  // framework/types/AudioType.h

class Graphic;

namespace Banners {

/// Such a wave is announced by the giant banner instead of the wave banner.
inline bool IsGiantWave(LevelType type) {
    return type == LevelType::GiantLevel || type == LevelType::FinalGiant;
}

/// Grows `banner` from nothing with `sound`, lets it throb around `restScale` and fades it out, all on real
/// time. It starts over if it is still showing.
void Play(Graphic& banner, Vec3 restScale, AudioType sound);

}  // namespace Banners
