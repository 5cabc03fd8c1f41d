#include "platform/audio/ClipMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Fourier.h"
#include "platform/audio/PhoneSpeaker.h"

namespace {

constexpr float SampleRate = AudioClip::SampleRate;
/// The windows that loudness is judged over.
constexpr auto WindowSamples = static_cast<std::size_t>(SampleRate / 100);
/// Every clip of the synthesiser closes with a fade this long.
constexpr auto ClosingFadeSamples = static_cast<std::size_t>(0.008f * SampleRate);
/// Under the smallest step of a 16-bit sample: silence, in a clip.
constexpr float Unheard = 1e-5f;
/// Where loud windows are looked for: a tenth of a window.
constexpr std::size_t WindowStep = WindowSamples / 10;

/// Third-octave bands on the standard centres, the lowest 13 bands under 1 kHz.
constexpr int BandsUnder1k = 13;
/// Of frames: 50 ms.
constexpr int MostShift = 5;
/// Each frame is heard through a Hann window four frames long centred on it: a window of one frame could not
/// tell the bands under 200 Hz apart. The transform pads it to a power of two.
constexpr std::size_t HeardSamples = 4 * WindowSamples;
constexpr std::size_t TransformSize = 4096;
/// Frames before the first sample and after the last whose windows already or still hear the clip, so that a
/// clip that starts later has the same frames, only later.
constexpr int LeadFrames = static_cast<int>(HeardSamples / 2 / WindowSamples);

double Energy(std::span<const float> samples) {
    return std::transform_reduce(samples.begin(), samples.end(), 0.0, std::plus<>(),
                                 [](float sample) { return static_cast<double>(sample) * sample; });
}

float Decibels(double ratio) {
    return static_cast<float>(10 * std::log10(std::max(ratio, 1e-12)));
}

double LoudestWindow(std::span<const float> samples) {
    double loudest = 0;
    for (std::size_t start = 0; start + WindowSamples <= samples.size(); start += WindowStep)
        loudest = std::max(loudest, Energy(samples.subspan(start, WindowSamples)));
    return loudest;
}

/// The bins of the transform that each band gathers: those whose frequency lies within its edges, or, for a
/// band narrower than a bin, the nearest bin, weighed by the share of it that the band covers.
struct BandBins {
    std::size_t first;
    std::size_t last;  ///< Past the end.
    double weight;
};

std::vector<BandBins> Bands() {
    constexpr double BinHertz = SampleRate / static_cast<double>(TransformSize);
    std::vector<BandBins> bands;
    for (int band = 0; band < ClipMeasures::Spectrogram::Bands; ++band) {
        const double centre = 1000 * std::exp2((band - BandsUnder1k) / 3.0);
        const double low = centre * std::exp2(-1 / 6.0);
        const double high = centre * std::exp2(1 / 6.0);
        const auto first = static_cast<std::size_t>(std::ceil(low / BinHertz));
        const auto last = static_cast<std::size_t>(std::ceil(high / BinHertz));
        if (first < last) {
            bands.push_back({first, last, 1});
        } else {
            const auto nearest = static_cast<std::size_t>(std::lround(centre / BinHertz));
            bands.push_back({nearest, nearest + 1, (high - low) / BinHertz});
        }
    }
    return bands;
}

/// The energy in each band of the stretch heard at `frame`.
void FrameEnergies(std::span<const float> samples, int frame, std::span<double> into) {
    static const std::vector<BandBins> bands = Bands();
    std::vector<std::complex<double>> values(TransformSize);
    constexpr auto Frame = static_cast<std::ptrdiff_t>(WindowSamples);
    const std::ptrdiff_t centre = (frame - LeadFrames) * Frame + Frame / 2;
    const std::ptrdiff_t firstSample = centre - static_cast<std::ptrdiff_t>(HeardSamples / 2);
    for (std::size_t index = 0; index < HeardSamples; ++index) {
        const std::ptrdiff_t at = firstSample + static_cast<std::ptrdiff_t>(index);
        if (at < 0 || at >= std::ssize(samples)) continue;
        const double hann =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(index) / (HeardSamples - 1));
        values[index] = samples[static_cast<std::size_t>(at)] * hann;
    }
    Fourier::Transform(values);
    for (std::size_t band = 0; band < bands.size(); ++band) {
        double energy = 0;
        for (std::size_t bin = bands[band].first; bin < bands[band].last; ++bin)
            energy += std::norm(values[bin]);
        into[band] = energy * bands[band].weight;
    }
}

}  // namespace

namespace ClipMeasures {

float PhoneLoss(std::span<const float> samples) {
    const double before = Energy(samples);
    if (before == 0) return 0;
    PhoneSpeaker phone;
    double after = 0;
    for (const float sample : samples) {
        const double filtered = phone.Process(sample);
        after += filtered * filtered;
    }
    return -Decibels(after / before);
}

float EndLevel(std::span<const float> samples) {
    // Where the sound stops, not the clip: a last tick cut short before a stretch of silence is heard as cut.
    const auto heard = std::ranges::find_if(samples.rbegin(), samples.rend(),
                                            [](float sample) { return std::fabs(sample) > Unheard; });
    const auto end = static_cast<std::size_t>(samples.rend() - heard);
    if (end < ClosingFadeSamples + WindowSamples) return 0;
    const double loudest = LoudestWindow(samples);
    if (loudest == 0) return 0;
    const std::size_t fade = end - ClosingFadeSamples;
    return Decibels(Energy(samples.subspan(fade - WindowSamples, WindowSamples)) / loudest);
}

Spectrogram Analyse(std::span<const float> samples) {
    constexpr auto Bands = static_cast<std::size_t>(Spectrogram::Bands);
    Spectrogram result;
    if (samples.empty()) return result;
    result.frames = static_cast<int>((samples.size() + WindowSamples - 1) / WindowSamples) + 2 * LeadFrames;
    std::vector<double> energy(static_cast<std::size_t>(result.frames) * Bands, 0);
    for (int frame = 0; frame < result.frames; ++frame)
        FrameEnergies(samples, frame,
                      std::span(energy).subspan(static_cast<std::size_t>(frame) * Bands, Bands));
    const double loudest = std::ranges::max(energy);
    result.level.assign(energy.size(), 0);
    if (loudest == 0) return result;
    std::ranges::transform(energy, result.level.begin(), [&](double value) {
        return std::clamp(Decibels(value / loudest) + Spectrogram::Range, 0.f, Spectrogram::Range);
    });
    return result;
}

float Likeness(const Spectrogram& first, const Spectrogram& second, Tail tail) {
    constexpr auto Bands = static_cast<std::size_t>(Spectrogram::Bands);
    const auto frame = [](const Spectrogram& of, int index) {
        return std::span(of.level).subspan(static_cast<std::size_t>(index) * Bands, Bands);
    };
    const auto squares = [&](const Spectrogram& of, int from, int to) {
        double sum = 0;
        for (int index = from; index < to; ++index) sum += Energy(frame(of, index));
        return sum;
    };
    const double wholes = squares(first, 0, first.frames) * squares(second, 0, second.frames);
    double best = 0;
    // At a shift, frame `index` of the first lies against frame `index + shift` of the second.
    for (int shift = -MostShift; shift <= MostShift; ++shift) {
        const int from = std::max(0, -shift);
        const int to = std::min(first.frames, second.frames - shift);
        if (from >= to) continue;
        double product = 0;
        for (int index = from; index < to; ++index)
            product += std::inner_product(frame(first, index).begin(), frame(first, index).end(),
                                          frame(second, index + shift).begin(), 0.0);
        const double norms = tail == Tail::Silent
                                 ? wholes
                                 : squares(first, from, to) * squares(second, from + shift, to + shift);
        if (norms > 0) best = std::max(best, product / std::sqrt(norms));
    }
    return static_cast<float>(best);
}

float Likeness(const Spectrogram& first, const Spectrogram& second) {
    return std::max(Likeness(first, second, Tail::Silent), Likeness(first, second, Tail::Ignored));
}

}  // namespace ClipMeasures
