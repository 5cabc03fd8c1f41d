#include "platform/audio/MusicDuck.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"

namespace {

/// Seconds over which the follower rises most of the way to a louder moment, and falls from it.
constexpr double Attack = 0.04;
constexpr double Release = 0.6;
/// A power this small is silence.
constexpr double Silent = 1e-12;

}  // namespace

float MusicDuck::Follow(double energy, std::size_t samples) {
    if (samples == 0) return gain;
    const double count = static_cast<double>(samples);
    const double heard = energy / count;
    const double seconds = heard > power ? Attack : Release;
    power += (heard - power) * (1 - std::exp(-count / (seconds * AudioClip::SampleRate)));
    const float loudness = 10 * static_cast<float>(std::log10(std::max(power, Silent)));
    const float fall = std::clamp((loudness - FromDb) * Ratio, 0.f, MostDb);
    gain = std::pow(10.f, -fall / 20);
    return gain;
}

void MusicDuck::Reset() {
    power = 0;
    gain = 1;
}
