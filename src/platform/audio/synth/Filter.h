#pragma once

#include <cmath>
#include <numbers>

class JsonNode;

struct FilterSettings {
    enum class Kind { None, LowPass, HighPass, BandPass };

    static FilterSettings FromJson(const JsonNode& node);

    Kind kind = Kind::None;
    float cutoffFrom = 1000;  ///< Hertz, swept like the pitch and raised with it (in a score, with the note).
    float cutoffTo = 1000;
    float resonance = 0.7f;  ///< Q.
};

/// A state-variable filter, stable at any cutoff; the cutoff may change from sample to sample.
class Filter {
public:
    Filter(FilterSettings::Kind kind, float resonance) : kind(kind), damping(1 / resonance) {}

    /// `cutoff` in hertz at `sampleRate`.
    void Tune(float cutoff, float sampleRate) {
        const float limited = std::fmin(cutoff, 0.45f * sampleRate);
        const float g = std::tan(std::numbers::pi_v<float> * limited / sampleRate);
        a1 = 1 / (1 + g * (g + damping));
        a2 = g * a1;
        a3 = g * a2;
    }

    float Process(float input) {
        const float v3 = input - state2;
        const float v1 = a1 * state1 + a2 * v3;
        const float v2 = state2 + a2 * state1 + a3 * v3;
        state1 = 2 * v1 - state1;
        state2 = 2 * v2 - state2;
        switch (kind) {
            case FilterSettings::Kind::LowPass:
                return v2;
            case FilterSettings::Kind::HighPass:
                return input - damping * v1 - v2;
            case FilterSettings::Kind::BandPass:
                return v1;
            case FilterSettings::Kind::None:
                break;
        }
        return input;
    }

private:
    FilterSettings::Kind kind;
    float damping;
    float a1 = 0;
    float a2 = 0;
    float a3 = 0;
    float state1 = 0;
    float state2 = 0;
};
