#include "platform/audio/synth/SynthPart.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include <fmt/core.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/RecipeLimits.h"
#include "platform/core/Random.h"
#include "platform/storage/JsonNode.h"

namespace {

using namespace RecipeLimits;

constexpr float SampleRate = AudioClip::SampleRate;
constexpr float TwoPi = 2 * std::numbers::pi_v<float>;
/// Every part ends with this fade, so that it never stops on a jump.
constexpr float EndFade = 0.008f;
/// Of the envelope, where a part may stop early.
constexpr float Inaudible = 1e-4f;
/// Filters and pitch sweeps are worked out anew this often, in samples.
constexpr int ControlPeriod = 16;

/// A number, or `[from, to]` for a sweep, each within least..most.
std::pair<float, float> ReadSweep(const JsonNode& node, float fallback, double least, double most) {
    if (!node.Exists()) return {fallback, fallback};
    if (node.IsNumber()) {
        const float value = node.Within(least, most).Float();
        return {value, value};
    }
    if (node.Size() != 2) node.Fail("must be a number or [from, to]");
    return {node[0].Within(least, most).Float(), node[1].Within(least, most).Float()};
}

float Semitones(float steps) {
    return std::exp2(steps / 12);
}

/// Sweeps evenly in pitch, so that a fall of an octave takes as long at the top as at the bottom.
float SweepAt(float from, float to, float share) {
    if (from == to || from <= 0 || to <= 0) return from + (to - from) * share;
    return from * std::pow(to / from, share);
}

/// sin(2π·phase) for a phase in 0..1, within 4e-6: a tenth of the time of `std::sin`, which most of a clip's
/// making is.
float FastSine(float phase) {
    // Folded onto the quarter -π/2..π/2, where the series converges quickly.
    float x = phase < 0.25f ? phase : phase < 0.75f ? 0.5f - phase : phase - 1;
    x *= TwoPi;
    const float x2 = x * x;
    return x * (1 + x2 * (-1.f / 6 + x2 * (1.f / 120 + x2 * (-1.f / 5040 + x2 * (1.f / 362880)))));
}

/// A saw or square that steps without the hiss of a sharp edge.
float SmoothStep(float phase, float increment) {
    if (phase < increment) {
        const float t = phase / increment;
        return t + t - t * t - 1;
    }
    if (phase > 1 - increment) {
        const float t = (phase - 1) / increment;
        return t * t + t + t + 1;
    }
    return 0;
}

float Oscillator(SynthPart::Wave wave, float phase, float increment) {
    switch (wave) {
        case SynthPart::Wave::Sine:
            return FastSine(phase);
        case SynthPart::Wave::Triangle:
            return 4 * std::fabs(phase - 0.5f) - 1;
        case SynthPart::Wave::Saw:
            return 2 * phase - 1 - SmoothStep(phase, increment);
        case SynthPart::Wave::Square: {
            const float shifted = std::fmod(phase + 0.5f, 1.f);
            return (phase < 0.5f ? 1.f : -1.f) + SmoothStep(phase, increment) -
                   SmoothStep(shifted, increment);
        }
        default:
            return 0;
    }
}

/// Dulls a plucked string's loop of noise, as a loop: its end runs into its start without a step, which would
/// otherwise click once a period until the string's averaging wore it away. Its mean is taken out too, or the
/// pluck would start on a step that decays with the string.
void SmoothAround(std::vector<float>& string, float smoothing) {
    for (int pass = 0; pass < 3; ++pass) {
        // A first lap brings the filter to where the loop leaves it, so that the second starts from its end.
        float smooth = string.back();
        for (const float sample : string) smooth += (sample - smooth) * smoothing;
        for (float& sample : string) sample = smooth += (sample - smooth) * smoothing;
    }
    const float mean = std::reduce(string.begin(), string.end()) / static_cast<float>(string.size());
    for (float& sample : string) sample -= mean;
}

/// The envelope's rise, hold and fall, and the fade that closes it.
class Envelope {
public:
    Envelope(const SynthPart& part, float decayScale)
        : attackSamples(std::max(1.f, part.attack * SampleRate)),
          holdEnd(attackSamples + part.hold * SampleRate),
          fall(std::exp(-1 / (std::max(part.decay * decayScale, 1e-4f) * SampleRate))),
          fadeStart(part.length * SampleRate - EndFade * SampleRate),
          fadeSamples(EndFade * SampleRate) {}

    bool Falling() const { return index >= holdEnd; }

    float Next() {
        float value = 1;
        if (index < attackSamples) {
            value = index / attackSamples;
        } else if (index >= holdEnd) {
            falling *= fall;
            value = falling;
        }
        if (index > fadeStart) value *= std::max(0.f, 1 - (index - fadeStart) / fadeSamples);
        ++index;
        return value;
    }

private:
    float attackSamples;
    float holdEnd;
    float fall;
    float fadeStart;
    float fadeSamples;
    float falling = 1;
    float index = 0;
};

}  // namespace

FilterSettings FilterSettings::FromJson(const JsonNode& node) {
    FilterSettings settings;
    settings.kind = node["type"].OneOf<Kind>(
        {{"lowpass", Kind::LowPass}, {"highpass", Kind::HighPass}, {"bandpass", Kind::BandPass}});
    std::tie(settings.cutoffFrom, settings.cutoffTo) =
        ReadSweep(node["cutoff"], 1000, LowestPitch, HighestPitch);
    settings.resonance = node["q"].Within(0.1, 30).Float(0.7f);
    return settings;
}

SynthPart SynthPart::FromJson(const JsonNode& node) {
    SynthPart part;
    if (node.Has("wave")) {
        part.wave = node["wave"].OneOf<Wave>({{"sine", Wave::Sine},
                                              {"triangle", Wave::Triangle},
                                              {"square", Wave::Square},
                                              {"saw", Wave::Saw},
                                              {"noise", Wave::Noise},
                                              {"pluck", Wave::Pluck}});
    }
    if (node.Has("partials")) {
        part.partials.clear();
        for (const JsonNode& partial : node["partials"].Within(1, 16).Items()) {
            part.partials.push_back({partial[0].Within(0.01, 64).Float(),
                                     partial[1].Within(0, LoudestLevel).Float(),
                                     partial[2].Within(0.01, 100).Float(1)});
        }
    }
    std::tie(part.pitchFrom, part.pitchTo) = ReadSweep(node["pitch"], 440, LowestPitch, HighestPitch);
    part.glide = node["glide"].Within(0, ClipSeconds).Float(0);
    part.start = node["start"].Within(0, ClipSeconds).Float(0);
    part.length = node["length"].Within(0, ClipSeconds).Float(0.2f);
    part.attack = node["attack"].Within(0, ClipSeconds).Float(0.002f);
    part.hold = node["hold"].Within(0, ClipSeconds).Float(0);
    part.decay = node["decay"].Within(0.0001, ClipSeconds).Float(part.length / 4);
    part.level = node["level"].Within(0, LoudestLevel).Float(1);
    part.brightness = node["brightness"].Within(0, 1).Float(0.5f);
    if (node.Has("vibrato")) {
        node["vibrato"].Within(2, 2);
        part.vibratoRate = node["vibrato"][0].Within(0, 100).Float();
        part.vibratoDepth = node["vibrato"][1].Within(0, 24).Float();
    }
    if (node.Has("filter")) part.filter = FilterSettings::FromJson(node["filter"]);
    if (const JsonNode repeat = node["repeat"]; repeat.Exists()) {
        part.repeat = {
            repeat["count"].Within(1, 100).Int(1),     repeat["every"].Within(0.001, ClipSeconds).Float(0.1f),
            repeat["jitter"].Within(0, 1).Float(0),    repeat["pitchStep"].Within(-12, 12).Float(0),
            repeat["levelStep"].Within(0, 2).Float(1), repeat["spread"].Within(0, 24).Float(0)};
    }
    if (part.length <= EndFade) node["length"].Fail("must be longer than the closing fade");
    if (part.End() > ClipSeconds)
        node["length"].Fail(
            fmt::format("with the start and the repeats, lasts past {} seconds", ClipSeconds));
    return part;
}

float SynthPart::End() const {
    return start + static_cast<float>(repeat.count - 1) * repeat.every * (1 + repeat.jitter) + length;
}

double SynthPart::Work() const {
    // A part stops early once its envelope is inaudible, but a recipe may hold it to its whole length.
    return static_cast<double>(partials.size()) * repeat.count * length * AudioClip::SampleRate;
}

void SynthPart::RenderInto(std::span<float> into, float pitchScale, float levelScale,
                           std::uint64_t seed) const {
    RandomGenerator chance(seed);
    float level = levelScale;
    for (int time = 0; time < repeat.count; ++time) {
        const float jitter = time == 0 ? 0 : chance.Range(0.f, repeat.jitter) * repeat.every;
        const float offset = start + static_cast<float>(time) * repeat.every + jitter;
        const auto first = static_cast<std::size_t>(std::lround(offset * SampleRate));
        if (first >= into.size()) break;
        const float steps =
            static_cast<float>(time) * repeat.pitchStep + chance.Range(-1.f, 1.f) * repeat.spread;
        RenderOnce(into.subspan(first), pitchScale * Semitones(steps), level, chance.NextBits());
        level *= repeat.levelStep;
    }
}

void SynthPart::RenderOnce(std::span<float> into, float pitchScale, float levelScale,
                           std::uint64_t seed) const {
    const std::size_t count = std::min(into.size(), Samples(std::floor(length * SampleRate)));
    const float sweepSamples = (glide > 0 ? glide : length) * SampleRate;
    RandomGenerator noise(seed);

    // A plucked string: a loop of noise that a soft average dulls on every pass. The noise is smoothed first,
    // or the pluck starts with a hiss.
    std::vector<float> string;
    std::size_t stringPlace = 0;
    if (wave == Wave::Pluck) {
        // Its length is one period, of a pitch held within hearing however far a repeat's steps take it.
        const double pitch = static_cast<double>(pitchFrom) * pitchScale;
        const double period = SampleRate / (pitch >= 20 ? std::min<double>(pitch, SampleRate / 2) : 20);
        string.resize(std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(period))));
        for (float& sample : string) sample = noise.Range(-1.f, 1.f);
        SmoothAround(string, 0.08f + 0.6f * brightness);
    }

    for (const Partial& partial : partials) {
        Envelope envelope(*this, partial.decay);
        Filter filtering(filter.kind, filter.resonance);
        float phase = noise.Value();
        float pitch = 0;
        float increment = 0;
        for (std::size_t index = 0; index < count; ++index) {
            if (index % ControlPeriod == 0) {
                const float share = std::min(1.f, static_cast<float>(index) / sweepSamples);
                const float seconds = static_cast<float>(index) / SampleRate;
                const float vibrato = Semitones(vibratoDepth * std::sin(TwoPi * vibratoRate * seconds));
                pitch = SweepAt(pitchFrom, pitchTo, share) * pitchScale * partial.ratio * vibrato;
                increment = std::min(0.5f, pitch / SampleRate);
                if (filter.kind != FilterSettings::Kind::None)
                    filtering.Tune(SweepAt(filter.cutoffFrom, filter.cutoffTo, share) * pitchScale,
                                   SampleRate);
            }
            float value = 0;
            if (wave == Wave::Noise) {
                value = noise.Range(-1.f, 1.f);
            } else if (wave == Wave::Pluck) {
                const std::size_t next = (stringPlace + 1) % string.size();
                value = string[stringPlace];
                string[stringPlace] = 0.5f * (string[stringPlace] + string[next]) * 0.998f;
                stringPlace = next;
            } else {
                value = Oscillator(wave, phase, increment);
                phase += increment;
                if (phase >= 1) phase -= 1;
            }
            if (filter.kind != FilterSettings::Kind::None) value = filtering.Process(value);
            const float loudness = envelope.Next();
            into[index] += value * loudness * level * partial.level * levelScale;
            // Far below hearing, and below any step that could click.
            if (envelope.Falling() && loudness < Inaudible) break;
        }
    }
}
