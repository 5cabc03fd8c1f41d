/*
 * Turns two analogue filter designs into digital coefficients for the sample rate, a shelf and
 * then a high-pass, which `Process` runs in series with state kept between samples.
 */
#include "platform/audio/KWeighting.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

}  // namespace

KWeighting::KWeighting(double sampleRate) : shelf(HighShelf(sampleRate)), highPass(HighPass(sampleRate)) {}

KWeighting::Biquad KWeighting::HighShelf(double sampleRate) {
    constexpr double Centre = 1681.974450955533;
    constexpr double GainDb = 3.999843853973347;
    constexpr double Q = 0.7071752369554196;
    // The tangent makes up for the bilinear transform's bending of frequencies, so the shelf stays
    // centred at `Centre`.
    const double k = std::tan(Pi * Centre / sampleRate);
    const double high = std::pow(10, GainDb / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double a0 = 1 + k / Q + k * k;
    return {(high + band * k / Q + k * k) / a0, 2 * (k * k - high) / a0, (high - band * k / Q + k * k) / a0,
            2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
}

KWeighting::Biquad KWeighting::HighPass(double sampleRate) {
    constexpr double Corner = 38.13547087602444;
    constexpr double Q = 0.5003270373238773;
    const double k = std::tan(Pi * Corner / sampleRate);
    const double a0 = 1 + k / Q + k * k;
    // The numerator is not divided by `a0`, so the gain far above the corner is `a0`, slightly
    // over 1.
    return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / Q + k * k) / a0};
}
