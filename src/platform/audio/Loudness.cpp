/*
 * Measures a block of samples in two ways: by filtering it in time for loudness, and by
 * Hann-windowed Fourier transforms for where its energy lies. The functions keep nothing between
 * calls, and the spectral ones give ratios or raw sums, not calibrated levels.
 */
#include "platform/audio/Loudness.h"

#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Fourier.h"
#include "platform/audio/KWeighting.h"

namespace {

constexpr double Pi = std::numbers::pi;

}  // namespace

float Loudness::OfLoop(std::span<const float> samples) {
    if (samples.empty()) return -INFINITY;
    KWeighting weighting(AudioClip::SampleRate);
    double sum = 0;
    // The second round starts with the filter state the first one left, and only its sum is kept.
    for (int round = 0; round < 2; ++round) {
        sum = 0;
        for (const float sample : samples) {
            const double weighted = weighting.Process(sample);
            sum += weighted * weighted;
        }
    }
    // A silent loop has a sum of 0, whose logarithm gives minus infinity, the same answer as for
    // an empty one.
    return static_cast<float>(-0.691 + 10 * std::log10(sum / static_cast<double>(samples.size())));
}

float Loudness::BandShare(std::span<const float> samples, float low, float high) {
    // Frames of 93 ms, overlapped by half under a Hann window: bins of 11 Hz.
    constexpr std::size_t Frame = 4096;
    const double binHertz = static_cast<double>(AudioClip::SampleRate) / Frame;
    double inside = 0;
    double total = 0;
    std::vector<std::complex<double>> values(Frame);
    // Only whole frames count: 6144 samples give frames at 0 and 2048, and fewer than 4096 give
    // none, hence a share of 0.
    for (std::size_t start = 0; start + Frame <= samples.size(); start += Frame / 2) {
        for (std::size_t index = 0; index < Frame; ++index) {
            const double window = 0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(index) / Frame);
            values[index] = window * samples[start + index];
        }
        Fourier::Transform(values);
        // Bin 0, the constant offset, is left out, and the bins above half the frame only mirror
        // these.
        for (std::size_t bin = 1; bin <= Frame / 2; ++bin) {
            const double energy = std::norm(values[bin]);
            const double hertz = static_cast<double>(bin) * binHertz;
            total += energy;
            if (hertz >= low && hertz < high) inside += energy;
        }
    }
    return total > 0 ? static_cast<float>(inside / total) : 0;
}

std::array<double, Loudness::ThirdOctaveCount> Loudness::ThirdOctaves(std::span<const float> samples) {
    // The window spans the samples themselves; zeros fill the frame up to a power of two, as
    // `Transform` requires.
    std::size_t frame = 1;
    while (frame < samples.size()) frame <<= 1;
    std::vector<std::complex<double>> values(frame);
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double window =
            0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(index) / static_cast<double>(samples.size()));
        values[index] = window * samples[index];
    }
    Fourier::Transform(values);
    std::array<double, ThirdOctaveCount> bands{};
    const double binHertz = static_cast<double>(AudioClip::SampleRate) / static_cast<double>(frame);
    for (std::size_t bin = 1; bin <= frame / 2; ++bin) {
        const double thirds = 3 * std::log2(static_cast<double>(bin) * binHertz / LowestThirdOctave);
        // Rounds to the nearest centre: 1000 Hz lies 11.97 thirds above 63 Hz, so it falls in band
        // 12, centred on 1008 Hz. What lies outside the bands is dropped.
        const auto band = static_cast<std::ptrdiff_t>(std::floor(thirds + 0.5));
        if (band >= 0 && band < std::ssize(bands))
            bands[static_cast<std::size_t>(band)] += std::norm(values[bin]);
    }
    return bands;
}
