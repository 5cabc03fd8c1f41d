#include "support/MixProbe.h"

#include <algorithm>
#include <cmath>

#include "framework/audio/SoundCue.h"
#include "platform/audio/AudioListener.h"

namespace {

// The pitches tried, in semitones: far enough either way for a boss's voice and a long multi-kill.
constexpr float Lowest = -14;
constexpr float Highest = 14;
constexpr float Step = 0.125f;

/// Correlation of `mix` with `clip` played `rate` times as fast, over the length they share.
float Likeness(std::span<const float> mix, const std::vector<float>& clip, float rate) {
    double together = 0;
    double mixEnergy = 0;
    double clipEnergy = 0;
    for (std::size_t t = 0; t < mix.size(); ++t) {
        const double at = static_cast<double>(t) * rate;
        const auto index = static_cast<std::size_t>(at);
        if (index + 1 >= clip.size()) break;
        const double share = at - static_cast<double>(index);
        const double played = clip[index] * (1 - share) + clip[index + 1] * share;
        together += played * mix[t];
        mixEnergy += static_cast<double>(mix[t]) * mix[t];
        clipEnergy += played * played;
    }
    return mixEnergy > 0 && clipEnergy > 0 ? static_cast<float>(together / std::sqrt(mixEnergy * clipEnergy))
                                           : 0;
}

}  // namespace

MixProbe::Match MixProbe::Find(std::span<const float> mix, AudioType sound) {
    const auto& clip = SoundCue::Of(sound).Clip();
    if (!clip) return {};
    // The limiter looks ahead, and so delays the mix a little.
    constexpr float Silence = 1e-6f;
    mix = mix.subspan(std::min<std::size_t>(mix.size(), std::ranges::find_if(mix, [](float sample) {
                                                            return std::abs(sample) > Silence;
                                                        }) - mix.begin()));
    Match best;
    for (float semitones = Lowest; semitones <= Highest; semitones += Step) {
        const float likeness = Likeness(mix, clip->samples, std::exp2(semitones / 12));
        if (likeness > best.likeness) best = {semitones, likeness};
    }
    return best;
}

std::span<const float> MixProbe::LastMix() {
    return AudioListener::Current().LastMix();
}

float MixProbe::LastPeak() {
    float peak = 0;
    for (const float sample : LastMix()) peak = std::max(peak, std::abs(sample));
    return peak;
}
