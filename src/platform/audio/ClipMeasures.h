#pragma once

#include <span>
#include <vector>

/// What a listener notices in a clip of `AudioClip::SampleRate`, worked out from its samples alone.
namespace ClipMeasures {

/// Decibels of energy lost through a small speaker, which gives little below 300 Hz: two two-pole high-pass
/// stages at that frequency. 0 for silence.
float PhoneLoss(std::span<const float> samples);

/// Decibels of the last 10 ms of its sound, before the closing fade, under its loudest 10 ms (0 or below):
/// how far the clip has died away by its own decay when it stops. Silence after the sound does not count.
float EndLevel(std::span<const float> samples);

/// How its energy is spread over time (frames of 10 ms) and pitch (bands a third of an octave wide, from 50
/// Hz to 16 kHz), in decibels over a floor 50 dB under its loudest band of any frame: 0 to 50, 0 where it is
/// silent. The ear hears a quiet tail or a soft onset as part of a sound, so a scale of decibels weighs them
/// as it does. Each frame is heard through a window 40 ms wide, so the frames run from 20 ms before the first
/// sample to 20 ms after the last.
struct Spectrogram {
    static constexpr int Bands = 26;
    static constexpr float Range = 50;  ///< Decibels.

    int frames = 0;
    std::vector<float> level;  ///< Frame after frame, each all its bands.
};

Spectrogram Analyse(std::span<const float> samples);

/// How the frames that one clip has past the other's end are weighed.
enum class Tail {
    Silent,   ///< As silence against the sound: a long clip is unlike a short one that matches its start.
    Ignored,  ///< Not at all: a short clip is like a long one that starts as it does.
};

/// How alike two clips sound, from 0 (nothing in common) to 1 (the same): the cosine of their spectrograms,
/// frame by frame, laid from their starts and at the best of the shifts of up to 50 ms either way, since one
/// sound may simply start a little later. 0 when either is silent.
float Likeness(const Spectrogram& first, const Spectrogram& second, Tail tail);

/// The higher likeness of the two ways of weighing the tail: both must be low for two clips to be told apart.
float Likeness(const Spectrogram& first, const Spectrogram& second);

}  // namespace ClipMeasures
