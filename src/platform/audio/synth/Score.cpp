/*
 * Reads a score of instruments and note tracks from JSON and renders it into one loop of samples.
 * Each track's text is parsed into notes placed in beats, and reading then checks the track
 * against the score's length and instruments. Estimating the work and rendering both rely on those
 * checks: they look instruments up without testing the result, and they divide by or step through
 * a track's beats.
 */
#include "platform/audio/synth/Score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/RecipeLimits.h"
#include "platform/storage/JsonNode.h"

namespace {

using namespace RecipeLimits;

/// In beats: a note from a sixty-fourth of a beat to a long held chord.
constexpr float ShortestNote = 1.f / 64;
constexpr float LongestNote = 64;
/// Of one track, before it repeats.
constexpr std::size_t MostNotes = 4096;
// Floats up to here have steps finer than 1/2000, so positions summed from sixty-fourths of a beat
// stay exact.
constexpr float MostBeats = 4096;
constexpr std::size_t MostInChord = 8;

/// Semitones above C in the octave.
int Degree(char letter) {
    // Capitals only, which leaves the small b free to mean a flat.
    switch (letter) {
        case 'C':
            return 0;
        case 'D':
            return 2;
        case 'E':
            return 4;
        case 'F':
            return 5;
        case 'G':
            return 7;
        case 'A':
            return 9;
        case 'B':
            return 11;
        default:
            throw std::invalid_argument(std::string("no note is called ") + letter);
    }
}

/// "C#5", "Bb3", or "x" for the instrument's own pitch.
float PitchOf(std::string_view name) {
    // A factor, where every other name gives hertz.
    if (name == "x") return 1;
    if (name.size() < 2)
        throw std::invalid_argument("a note needs a name and an octave: " + std::string(name));
    int semitone = Degree(name[0]);
    std::size_t place = 1;
    if (name[place] == '#')
        ++semitone, ++place;
    else if (name[place] == 'b')
        --semitone, ++place;
    // The length is tested first, so "C#" is refused before a digit is read past its end.
    if (place + 1 != name.size() || name[place] < '0' || name[place] > '8')
        throw std::invalid_argument("a note's octave is one digit: " + std::string(name));
    // A4 is 12 * 5 + 9 = 69, which gives 440 Hz; Bb3 is 12 * 4 + 10 = 58, about 233 Hz. A flat may
    // cross the octave: Cb4 is 59, the same as B3.
    const int midi = 12 * (name[place] - '0' + 1) + semitone;
    return 440 * std::exp2(static_cast<float>(midi - 69) / 12);
}

/// The number after `mark`, such as a length after '/', within least..most; `fallback` without the mark.
float NumberAfter(std::string_view token, char mark, float fallback, float least, float most) {
    const std::size_t place = token.find(mark);
    if (place == token.npos) return fallback;
    // The number ends at the next mark or at the token's end, so the marks may come in either
    // order: in "C4/2:0.5" the length is "2" and the level "0.5".
    const std::string_view text = token.substr(place + 1, token.find_first_of("/:", place + 1) - place - 1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number, so "2x" is refused. The range is negated so that a parsed
    // NaN fails too.
    if (error != std::errc() || end != text.data() + text.size() || !(number >= least && number <= most)) {
        throw std::invalid_argument(
            fmt::format("{} needs a number from {} to {} after '{}'", token, least, most, mark));
    }
    return number;
}

}  // namespace

Score::Track Score::ReadTrack(std::string_view notes) {
    Track track;
    std::istringstream words{std::string(notes)};
    for (std::string token; words >> token;) {
        if (token == "|") continue;
        const std::string_view word = token;
        const std::string_view name = word.substr(0, word.find_first_of("/:"));
        const float beats = NumberAfter(word, '/', 1, ShortestNote, LongestNote);
        // A rest adds no note but still moves the track on by its beats.
        if (name != "r") {
            if (track.notes.size() == MostNotes)
                throw std::invalid_argument(fmt::format("a track holds at most {} notes", MostNotes));
            Note note{.beat = track.beats, .level = NumberAfter(word, ':', 1, 0, RecipeLimits::LoudestLevel)};
            // Runs while `from` is at most the size, so that an empty name after a trailing '+'
            // reaches `PitchOf` and is refused: "C4+" gives "C4" and then "". With "C4+E4" `from`
            // goes 0, 3, 6 and the loop ends.
            for (std::size_t from = 0; from <= name.size();) {
                if (note.pitches.size() == MostInChord)
                    throw std::invalid_argument(fmt::format("a chord joins at most {} notes", MostInChord));
                const std::size_t to = std::min(name.find('+', from), name.size());
                note.pitches.push_back(PitchOf(name.substr(from, to - from)));
                from = to + 1;
            }
            track.notes.push_back(std::move(note));
        }
        // Added after the note is placed, so a note starts where the previous ones end and the
        // notes lie in rising order of beat, which `RenderLoop` needs.
        track.beats += beats;
        if (track.beats > MostBeats)
            throw std::invalid_argument(fmt::format("a track lasts at most {} beats", MostBeats));
    }
    return track;
}

Score Score::FromJson(const JsonNode& node) {
    node.Only({"tempo", "beatsPerBar", "bars", "instruments", "tracks"});
    Score score;
    score.tempo = node["tempo"].Within(20, 400).Float();
    score.beatsPerBar = node["beatsPerBar"].Within(1, 32).Int(4);
    score.bars = node["bars"].Within(1, 1000).Int();
    if (score.Seconds() > LoopSeconds)
        node["bars"].Fail(fmt::format("make a loop longer than {} seconds", LoopSeconds));
    for (const auto& [name, parts] : node["instruments"].Within(1, 32).Members())
        score.instruments[name] = parts.Within(1, 16).List<SynthPart>();
    for (const JsonNode& line : node["tracks"].Within(1, 32).Items()) {
        line.Only({"notes", "instrument", "level"});
        Track track;
        try {
            track = ReadTrack(line["notes"].String());
        } catch (const std::invalid_argument& error) {
            // The parser knows only the text, so its message is passed on to the JSON node that
            // the text came from.
            line["notes"].Fail(error.what());
        }
        track.instrument = line["instrument"].String();
        track.level = line["level"].Within(0, LoudestLevel).Float(1);
        // `Work` and `RenderLoop` use what `find` returns without a test, so every track must name
        // an instrument that exists.
        if (!score.instruments.contains(track.instrument)) line["instrument"].Fail("names no instrument");
        // A track of 0 beats, such as one with only bar lines, would never move the rounds in
        // `RenderLoop` on. A track shorter than the score is fine, as it repeats.
        if (track.beats <= 0 || track.beats > score.Beats()) line["notes"].Fail("must fit in the score");
        score.tracks.push_back(std::move(track));
    }
    // Comes last, since it needs every track with its instrument and a length above 0.
    if (score.Work() > MostWork) node["tracks"].Fail("ask for more sound than a loop can be made of in time");
    return score;
}

double Score::Work() const {
    double work = 0;
    for (const Track& track : tracks) {
        double perRound = 0;
        for (const Note& note : track.notes) perRound += static_cast<double>(note.pitches.size());
        double instrument = 0;
        for (const SynthPart& part : instruments.find(track.instrument)->second) instrument += part.Work();
        // Counts a cut-off last round as a whole one, so the estimate errs upwards: a track of 6
        // beats in a score of 16 counts 3 rounds, and with 4 pitches in each, 12 times its
        // instrument's work.
        work += std::ceil(Beats() / track.beats) * perRound * instrument;
    }
    return work;
}

std::vector<float> Score::RenderLoop(const std::stop_token& stop) const {
    const float secondsPerBeat = 60 / tempo;
    const std::size_t loopLength = RecipeLimits::Samples(std::round(Seconds() * AudioClip::SampleRate));
    float longest = 0;
    for (const auto& [name, parts] : instruments)
        for (const SynthPart& part : parts) longest = std::max(longest, part.End());
    // The extra room past the loop lets the longest part ring out even when its note starts just
    // before the loop's end.
    std::vector<float> samples(loopLength +
                               RecipeLimits::Samples(std::ceil(longest * AudioClip::SampleRate)));

    // Raised for each part of each pitch, so no two share a seed, while the same score gives the
    // same seeds at every rendering.
    std::uint64_t seed = 1;
    for (const Track& track : tracks) {
        const std::vector<SynthPart>& instrument = instruments.find(track.instrument)->second;
        // A track of 6 beats in a score of 16 starts at 0, 6 and 12; in its last round a note at
        // beat 5 would fall on 17 and is left out.
        for (float round = 0; round < Beats(); round += track.beats) {
            for (const Note& note : track.notes) {
                const float beat = round + note.beat;
                // Later notes of the round start no earlier, so none of them can fit either. Once
                // a stop is requested the remaining rounds render nothing, and the loop returned
                // is incomplete.
                if (beat >= Beats() || stop.stop_requested()) break;
                // Worked out from the beat each time, not added up from rounded lengths, so tracks
                // do not drift apart: at tempo 120, beat 3 starts 1.5 seconds in.
                const auto first =
                    static_cast<std::size_t>(std::lround(beat * secondsPerBeat * AudioClip::SampleRate));
                for (const float pitch : note.pitches)
                    for (const SynthPart& part : instrument)
                        part.RenderInto(std::span(samples).subspan(first), pitch, track.level * note.level,
                                        ++seed);
            }
        }
    }
    // The loop's end runs on into its start, so it plays on without a seam.
    for (std::size_t index = loopLength; index < samples.size(); ++index)
        samples[index - loopLength] += samples[index];
    // Not shrunk: that would copy the whole loop, and the clip made from it keeps a copy of its own.
    samples.resize(loopLength);
    return samples;
}
