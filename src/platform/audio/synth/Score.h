#pragma once

#include <map>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/synth/SynthPart.h"

class JsonNode;

/// Music written as text, one line of notes to each track, and played on instruments made of synth parts.
///
/// A note is a name and an octave, a chord names several joined by `+`, `x` is a hit of an instrument at its
/// own pitch and `r` is a rest. `/beats` gives the length (1 by default) and `:level` the loudness (1);
/// `|` marks a bar and is only for the eye: "C5/2 E5+G5 r | x/0.5:0.6".
/// A track shorter than the score repeats until the score's end.
struct Score {
    struct Note {
        float beat = 0;
        std::vector<float> pitches;  ///< Hertz, or 1 for a hit at the instrument's own pitch.
        float level = 1;
    };
    struct Track {
        std::string instrument;
        float level = 1;
        std::vector<Note> notes;
        float beats = 0;  ///< Its length before it repeats.
    };

    static Score FromJson(const JsonNode& node);
    /// Throws `std::invalid_argument` for a note it cannot read.
    static Track ReadTrack(std::string_view notes);

    float Beats() const { return static_cast<float>(bars * beatsPerBar); }
    float Seconds() const { return Beats() * 60 / tempo; }
    /// The samples its making works out, at most: the measure of its cost that limits a score.
    double Work() const;
    /// A loop of exactly `Seconds()`: what sounds past the end is laid over the start.
    std::vector<float> RenderLoop(const std::stop_token& stop = {}) const;

    float tempo = 120;  ///< Beats a minute.
    int beatsPerBar = 4;
    int bars = 4;
    std::map<std::string, std::vector<SynthPart>, std::less<>> instruments;
    std::vector<Track> tracks;
};
