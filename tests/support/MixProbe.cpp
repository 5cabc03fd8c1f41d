#include "support/MixProbe.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/enums/EnumExt.h"
#include "framework/audio/SoundCue.h"
#include "platform/audio/AudioListener.h"

namespace {

/// One pass of the search for the pitch: the first looks wide and at the start of the sound alone, which
/// matches well enough at a pitch that is nearly right; the others look closer and listen longer.
struct Pass {
    float seconds;  ///< Of the mix compared; 0 is all of it.
    float reach;    ///< Semitones either way of the last pass's best.
    float step;
};
constexpr std::array Passes{Pass{0.02f, 14, 0.25f}, Pass{0.04f, 0.5f, 1 / 16.f},
                            Pass{0, 1 / 16.f, 1 / 128.f}};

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
    const std::vector<float> played = clip->Floats();
    Match best;
    for (const Pass& pass : Passes) {
        const std::size_t length =
            pass.seconds > 0 ? static_cast<std::size_t>(pass.seconds * AudioClip::SampleRate) : mix.size();
        const std::span<const float> heard = mix.first(std::min(length, mix.size()));
        const float center = best.semitones;
        best.likeness = 0;
        for (float offset = -pass.reach; offset <= pass.reach; offset += pass.step) {
            const float likeness = Likeness(heard, played, std::exp2((center + offset) / 12));
            if (likeness > best.likeness) best = {center + offset, likeness};
        }
    }
    return best;
}

std::pair<AudioType, MixProbe::Match> MixProbe::Nearest(std::span<const float> mix) {
    std::pair<AudioType, Match> nearest{AudioType::Default, {}};
    for (const AudioType type : Varnook::EnumExt::Values<AudioType>()) {
        const Match match = Find(mix, type);
        if (match.likeness > nearest.second.likeness) nearest = {type, match};
    }
    return nearest;
}

std::span<const float> MixProbe::LastMix() {
    return AudioListener::Current().LastMix();
}

float MixProbe::LastPeak() {
    float peak = 0;
    for (const float sample : LastMix()) peak = std::max(peak, std::abs(sample));
    return peak;
}

int MixProbe::Ended(std::span<const VoiceReport> reports, AudioType kind) {
    return static_cast<int>(std::ranges::count(reports, static_cast<int>(kind), &VoiceReport::kind));
}
