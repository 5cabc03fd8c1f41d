#pragma once

#include <span>

/// Measures of a sound as a listener hears it: how loud, and where its energy lies. For whoever judges a mix.
namespace Loudness {

/// The K-weighted mean square of a loop, ungated, in LUFS (0 for a full-scale square wave, -3 for a
/// full-scale sine near 1 kHz). The weighting runs once round the loop before it counts, so the loop is
/// measured as it sounds played on, without the filters' start.
float OfLoop(std::span<const float> samples);

/// The share of the energy between `low` and `high` hertz, 0 to 1, from a windowed spectrum.
float BandShare(std::span<const float> samples, float low, float high);

}  // namespace Loudness
