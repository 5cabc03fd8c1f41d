/*
 * Turns a calculated sample count into a size, refusing what no clip could hold.
 */
#include "platform/audio/synth/RecipeLimits.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/audio/AudioClip.h"

namespace RecipeLimits {

std::size_t Samples(double count) {
    // Negated as a whole because NaN fails every comparison.
    if (!(count >= 0 && count <= (LoopSeconds + ClipSeconds) * AudioClip::SampleRate))
        throw std::length_error(fmt::format("{} samples are beyond any clip", count));
    return static_cast<std::size_t>(count);
}

}  // namespace RecipeLimits
