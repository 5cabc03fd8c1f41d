#include "platform/audio/Loudness.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace {

constexpr double Pi = std::numbers::pi;

/// A two-pole filter in direct form, from its normalised coefficients.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : b0(b0), b1(b1), b2(b2), a1(a1), a2(a2) {}

    double Process(double input) {
        const double output = b0 * input + state1;
        state1 = b1 * input - a1 * output + state2;
        state2 = b2 * input - a2 * output;
        return output;
    }

private:
    double b0, b1, b2, a1, a2;
    double state1 = 0;
    double state2 = 0;
};

/// The weighting's first stage: a shelf of about +4 dB over 1.7 kHz, for the head's effect on what it hears.
Biquad HighShelf(double sampleRate) {
    constexpr double Centre = 1681.974450955533;
    constexpr double GainDb = 3.999843853973347;
    constexpr double Q = 0.7071752369554196;
    const double k = std::tan(Pi * Centre / sampleRate);
    const double high = std::pow(10, GainDb / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / Q + k * k;
    return {(high + band * k / Q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / Q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
}

/// Its second stage: a high-pass near 38 Hz, for how little the ear makes of the lowest notes.
Biquad HighPass(double sampleRate) {
    constexpr double Corner = 38.13547087602444;
    constexpr double Q = 0.5003270373238773;
    const double k = std::tan(Pi * Corner / sampleRate);
    const double a0 = 1 + k / Q + k * k;
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
}

/// In place; `values.size()` a power of two.
void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t size = values.size();
    for (std::size_t index = 1, reversed = 0; index < size; ++index) {
        std::size_t bit = size >> 1;
        for (; reversed & bit; bit >>= 1) reversed ^= bit;
        reversed ^= bit;
        if (index < reversed) std::swap(values[index], values[reversed]);
    }
    for (std::size_t span = 2; span <= size; span <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * Pi / static_cast<double>(span));
        for (std::size_t start = 0; start < size; start += span) {
            std::complex<double> turn = 1;
            for (std::size_t offset = 0; offset < span / 2; ++offset, turn *= step) {
                const std::complex<double> even = values[start + offset];
                const std::complex<double> odd = values[start + offset + span / 2] * turn;
                values[start + offset] = even + odd;
                values[start + offset + span / 2] = even - odd;
            }
        }
    }
}

}  // namespace

float Loudness::OfLoop(std::span<const float> samples) {
    if (samples.empty()) return -INFINITY;
    Biquad shelf = HighShelf(AudioClip::SampleRate);
    Biquad highPass = HighPass(AudioClip::SampleRate);
    double sum = 0;
    for (int round = 0; round < 2; ++round) {
        sum = 0;
        for (const float sample : samples) {
            const double weighted = highPass.Process(shelf.Process(sample));
            sum += weighted * weighted;
        }
    }
    return static_cast<float>(-0.691 + 10 * std::log10(sum / static_cast<double>(samples.size())));
}

float Loudness::BandShare(std::span<const float> samples, float low, float high) {
    // Frames of 93 ms, overlapped by half under a Hann window: bins of 11 Hz.
    constexpr std::size_t Frame = 4096;
    const double binHertz = static_cast<double>(AudioClip::SampleRate) / Frame;
    double inside = 0;
    double total = 0;
    std::vector<std::complex<double>> values(Frame);
    for (std::size_t start = 0; start + Frame <= samples.size(); start += Frame / 2) {
        for (std::size_t index = 0; index < Frame; ++index) {
            const double window = 0.5 - 0.5 * std::cos(2 * Pi * static_cast<double>(index) / Frame);
            values[index] = window * samples[start + index];
        }
        Transform(values);
        for (std::size_t bin = 1; bin <= Frame / 2; ++bin) {
            const double energy = std::norm(values[bin]);
            const double hertz = static_cast<double>(bin) * binHertz;
            total += energy;
            if (hertz >= low && hertz < high) inside += energy;
        }
    }
    return total > 0 ? static_cast<float>(inside / total) : 0;
}
