#include "platform/audio/ClipMeasures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/audio/AudioClip.h"
#include "platform/audio/PhoneSpeaker.h"
#include "platform/audio/synth/Filter.h"

namespace {

constexpr float SampleRate = AudioClip::SampleRate;
/// The windows that loudness is judged over.
constexpr auto WindowSamples = static_cast<std::size_t>(SampleRate / 100);
/// Every clip of the synthesiser closes with a fade this long.
constexpr auto ClosingFadeSamples = static_cast<std::size_t>(0.008f * SampleRate);
/// Where loud windows are looked for: a tenth of a window.
constexpr std::size_t WindowStep = WindowSamples / 10;

constexpr float LowestBand = 62.5f;
constexpr int BandsPerOctave = 6;
constexpr int Bands = 8 * BandsPerOctave;  // Up to 16 kHz.
/// A pitch shift of up to 4 semitones either way counts as the same sound.
constexpr int BandShifts = 2;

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
    if (samples.size() < ClosingFadeSamples + WindowSamples) return 0;
    const double loudest = LoudestWindow(samples);
    if (loudest == 0) return 0;
    const std::size_t end = samples.size() - ClosingFadeSamples;
    return Decibels(Energy(samples.subspan(end - WindowSamples, WindowSamples)) / loudest);
}

// A bank of band-pass filters rather than a transform: clips are short, and it needs no windowing.
Spectrogram Analyse(std::span<const float> samples) {
    Spectrogram result;
    result.frames = static_cast<int>((samples.size() + WindowSamples - 1) / WindowSamples);
    result.amplitude.assign(static_cast<std::size_t>(result.frames) * Bands, 0);
    const float q = 1 / (std::exp2(0.5f / BandsPerOctave) - std::exp2(-0.5f / BandsPerOctave));
    for (int band = 0; band < Bands; ++band) {
        Filter filter(FilterSettings::Kind::BandPass, q);
        filter.Tune(LowestBand * std::exp2(static_cast<float>(band) / BandsPerOctave), SampleRate);
        for (std::size_t index = 0; index < samples.size(); ++index) {
            const float value = filter.Process(samples[index]);
            result.amplitude[index / WindowSamples * Bands + static_cast<std::size_t>(band)] += value * value;
        }
    }
    // Amplitude rather than energy, so that the quieter part of a clip counts too.
    for (float& value : result.amplitude) value = std::sqrt(value);
    return result;
}

float Likeness(const Spectrogram& first, const Spectrogram& second) {
    const auto at = [](const Spectrogram& of, int frame, int band) {
        if (frame >= of.frames || band < 0 || band >= Bands) return 0.f;
        return of.amplitude[static_cast<std::size_t>(frame * Bands + band)];
    };
    const auto norm = [](const Spectrogram& of) {
        return std::sqrt(
            std::inner_product(of.amplitude.begin(), of.amplitude.end(), of.amplitude.begin(), 0.0));
    };
    const double norms = norm(first) * norm(second);
    if (norms == 0) return 0;
    double best = 0;
    for (int shift = -BandShifts; shift <= BandShifts; ++shift) {
        double product = 0;
        for (int frame = 0; frame < std::min(first.frames, second.frames); ++frame)
            for (int band = 0; band < Bands; ++band)
                product += static_cast<double>(at(first, frame, band)) * at(second, frame, band + shift);
        best = std::max(best, product);
    }
    return static_cast<float>(best / norms);
}

}  // namespace ClipMeasures
