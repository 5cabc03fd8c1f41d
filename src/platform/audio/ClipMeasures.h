#pragma once

#include <span>
#include <vector>

/// What a listener notices in a clip of `AudioClip::SampleRate`, worked out from its samples alone.
namespace ClipMeasures {

/// Decibels of energy lost through a small speaker, which gives little below 300 Hz: two two-pole high-pass
/// stages at that frequency. 0 for silence.
float PhoneLoss(std::span<const float> samples);

/// Decibels of its last 10 ms before the closing fade under its loudest 10 ms (0 or below): how far the clip
/// has died away by its own decay when it stops.
float EndLevel(std::span<const float> samples);

/// How its amplitude is spread over time (frames of 10 ms) and pitch (bands a sixth of an octave wide).
struct Spectrogram {
    int frames = 0;
    std::vector<float> amplitude;  ///< Frame after frame, each all its bands.
};

Spectrogram Analyse(std::span<const float> samples);

/// How alike two clips sound, from 0 (nothing in common) to 1 (the same): the likeness of their spectrograms
/// laid from their starts, at the best of a few small shifts in pitch, since a sound is played a little
/// higher or lower every time.
float Likeness(const Spectrogram& first, const Spectrogram& second);

}  // namespace ClipMeasures
