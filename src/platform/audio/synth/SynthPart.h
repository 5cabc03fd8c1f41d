#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/synth/Filter.h"

class JsonNode;

/// One voice of a recipe: an oscillator or noise with its envelope, pitch sweep and filter. Every length is
/// in seconds, every pitch in hertz (in a score, as a multiple of the note's), every level a factor.
///
/// Its keys, all optional (a part of 0.2 s at 440 Hz by default): `wave` ("sine", "triangle", "square",
/// "saw", "noise", "pluck"), `partials` ([[ratio, level, decay], ...]), `pitch` (a number, or [from, to] for
/// a sweep over `glide`), `start`, `length`, `attack`, `hold`, `decay`, `level`, `vibrato` ([hertz,
/// semitones]), `brightness`, `filter` ({"type": "lowpass", "highpass" or "bandpass", "cutoff": like `pitch`,
/// "q"}) and `repeat` ({"count", "every", "jitter", "pitchStep", "levelStep", "spread"}).
struct SynthPart {
    enum class Wave { Sine, Triangle, Square, Saw, Noise, Pluck };

    /// A sine (or the wave) at a multiple of the pitch; `decay` scales the part's decay for it.
    struct Partial {
        float ratio = 1;
        float level = 1;
        float decay = 1;
    };

    /// Plays the part again and again: a patter of darts, marching feet, a crackle.
    struct Repeat {
        int count = 1;
        float every = 0.1f;
        float jitter = 0;     ///< A share of `every`, drawn anew each time.
        float pitchStep = 0;  ///< Semitones from one to the next.
        float levelStep = 1;  ///< Factor from one to the next.
        float spread = 0;     ///< Semitones, drawn anew each time, either way.
    };

    static SynthPart FromJson(const JsonNode& node);

    /// The seconds from the part's start to the end of its last repeat.
    float End() const;
    /// The samples its making works out, at most: the measure of its cost that limits a recipe.
    double Work() const;
    /// Adds the part into `into`, which starts at the recipe's start. `pitchScale` multiplies every pitch.
    void RenderInto(std::span<float> into, float pitchScale, float levelScale, std::uint64_t seed) const;

    Wave wave = Wave::Sine;
    std::vector<Partial> partials{Partial{}};
    float pitchFrom = 440;
    float pitchTo = 440;
    float glide = 0;  ///< Seconds of the sweep; 0 means the whole length.
    float start = 0;
    float length = 0.2f;
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.1f;  ///< Time constant of the fall after the hold.
    float level = 1;
    float vibratoRate = 0;    ///< Hertz.
    float vibratoDepth = 0;   ///< Semitones.
    float brightness = 0.5f;  ///< Pluck only: 0 dull to 1 bright.
    FilterSettings filter;
    Repeat repeat;

private:
    void RenderOnce(std::span<float> into, float pitchScale, float levelScale, std::uint64_t seed) const;
};
