#pragma once

#include <array>
#include <span>

/// Measures of a sound as a listener hears it: how loud, and where its energy lies. For whoever judges a mix.
namespace Loudness {

/// The K-weighted mean square of a loop, ungated, in LUFS (0 for a full-scale square wave, -3 for a
/// full-scale sine near 1 kHz). The weighting runs once round the loop before it counts, so the loop is
/// measured as it sounds played on, without the filters' start.
float OfLoop(std::span<const float> samples);

/// The share of the energy between `low` and `high` hertz, 0 to 1, from a windowed spectrum.
float BandShare(std::span<const float> samples, float low, float high);

/// Hertz: the centre of the first third-octave band, and how many there are (63 Hz to 16 kHz).
constexpr double LowestThirdOctave = 63;
constexpr int ThirdOctaveCount = 25;

/// The energy in each third-octave band of `samples` taken as one Hann-windowed frame, for a stretch of
/// about a tenth of a second.
std::array<double, ThirdOctaveCount> ThirdOctaves(std::span<const float> samples);

}  // namespace Loudness
