#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace {

/// The gain falls most of the way within the look-ahead, and recovers over a sixth of a second.
const float Attack = 1 - std::exp(-4.f / 64);
const float Release = 1 - std::exp(-1.f / (0.16f * AudioClip::SampleRate));

/// A gain this near 1 is 1.
constexpr float Settled = 0.99995f;

}  // namespace

void Limiter::Process(std::span<float> samples) {
    for (float& sample : samples) {
        const float peak = std::fabs(sample);
        const float asked = peak > Threshold ? Threshold / peak : 1;
        needed = asked < needed ? asked : needed + (asked - needed) * Release;
        gain += (needed - gain) * Attack;
        // The approach to 1 would otherwise go on for ever in the last bits.
        if (gain > Settled && needed > Settled) gain = needed = 1;

        const float out = delayed[place] * gain;
        delayed[place] = sample;
        if (++place == Lookahead) place = 0;
        quietSamples = sample == 0 ? quietSamples + 1 : 0;
        sample = std::clamp(out, -Ceiling, Ceiling);
    }
}
