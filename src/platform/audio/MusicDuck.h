#pragma once

#include <cstddef>

/// Lowers the music while the other layers are busy, as a sidechain would, so that the limiter need not lower
/// everything. It follows their loudness quickly on the way up and slowly on the way down: a lone hit barely
/// moves it, a run of them lowers the music smoothly, and it comes back without pumping.
class MusicDuck {
public:
    /// Of the others' mean loudness, in decibels of full scale: below it the music is left as it is.
    static constexpr float FromDb = -16;
    /// Decibels of the music's fall for each decibel of the others' rise above `FromDb`.
    static constexpr float Ratio = 0.75f;
    /// The most the music is lowered, in decibels.
    static constexpr float MostDb = 6;

    /// Takes the sum of the others' squared samples over a block of `samples`, and returns the music's gain
    /// for the end of that block.
    float Follow(double energy, std::size_t samples);
    float Gain() const { return gain; }
    /// As after a long silence.
    void Reset();

private:
    double power = 0;  ///< Mean square of the others, followed.
    float gain = 1;
};
