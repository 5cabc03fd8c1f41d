#pragma once

/// The weighting of loudness measures (a shelf of about +4 dB over 1.7 kHz, for the head's effect on what it
/// hears, then a high-pass near 38 Hz, for how little the ear makes of the lowest notes), one sample at a
/// time. Linear, so the weighted sum of sounds is the sum of each weighted.
class KWeighting {
public:
    explicit KWeighting(double sampleRate);

    double Process(double sample) { return highPass.Process(shelf.Process(sample)); }

private:
    /// A two-pole filter in direct form, from its normalised coefficients.
    class Biquad {
    public:
        Biquad(double b0, double b1, double b2, double a1, double a2)
            : b0(b0), b1(b1), b2(b2), a1(a1), a2(a2) {}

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

    static Biquad HighShelf(double sampleRate);
    static Biquad HighPass(double sampleRate);

    Biquad shelf;
    Biquad highPass;
};
