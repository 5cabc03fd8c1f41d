#include "platform/audio/synth/Score.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/audio/AudioClip.h"
#include "platform/storage/JsonNode.h"

namespace {

/// Semitones above C in the octave.
int Degree(char letter) {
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
    if (name == "x") return 1;
    if (name.size() < 2)
        throw std::invalid_argument("a note needs a name and an octave: " + std::string(name));
    int semitone = Degree(name[0]);
    std::size_t place = 1;
    if (name[place] == '#')
        ++semitone, ++place;
    else if (name[place] == 'b')
        --semitone, ++place;
    if (place + 1 != name.size() || name[place] < '0' || name[place] > '8')
        throw std::invalid_argument("a note's octave is one digit: " + std::string(name));
    const int midi = 12 * (name[place] - '0' + 1) + semitone;
    return 440 * std::exp2(static_cast<float>(midi - 69) / 12);
}

float NumberAfter(std::string_view token, char mark, float fallback) {
    const std::size_t place = token.find(mark);
    if (place == token.npos) return fallback;
    const std::string text(token.substr(place + 1, token.find_first_of("/:", place + 1) - place - 1));
    std::size_t used = 0;
    const float number = std::stof(text, &used);
    if (used != text.size() || number <= 0)
        throw std::invalid_argument("a bad number in " + std::string(token));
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
        const float beats = NumberAfter(word, '/', 1);
        if (name != "r") {
            Note note{.beat = track.beats, .level = NumberAfter(word, ':', 1)};
            for (std::size_t from = 0; from <= name.size();) {
                const std::size_t to = std::min(name.find('+', from), name.size());
                note.pitches.push_back(PitchOf(name.substr(from, to - from)));
                from = to + 1;
            }
            track.notes.push_back(std::move(note));
        }
        track.beats += beats;
    }
    return track;
}

Score Score::FromJson(const JsonNode& node) {
    Score score;
    score.tempo = node["tempo"].Float();
    score.beatsPerBar = node["beatsPerBar"].Int(4);
    score.bars = node["bars"].Int();
    for (const auto& [name, parts] : node["instruments"].Members())
        score.instruments[name] = parts.List<SynthPart>();
    for (const JsonNode& line : node["tracks"].Items()) {
        Track track;
        try {
            track = ReadTrack(line["notes"].String());
        } catch (const std::invalid_argument& error) {
            line["notes"].Fail(error.what());
        }
        track.instrument = line["instrument"].String();
        track.level = line["level"].Float(1);
        if (!score.instruments.contains(track.instrument)) line["instrument"].Fail("names no instrument");
        if (track.beats <= 0 || track.beats > score.Beats()) line["notes"].Fail("must fit in the score");
        score.tracks.push_back(std::move(track));
    }
    return score;
}

std::vector<float> Score::RenderLoop(const std::stop_token& stop) const {
    const float secondsPerBeat = 60 / tempo;
    const auto loopLength = static_cast<std::size_t>(std::lround(Seconds() * AudioClip::SampleRate));
    float longest = 0;
    for (const auto& [name, parts] : instruments)
        for (const SynthPart& part : parts) longest = std::max(longest, part.End());
    std::vector<float> samples(loopLength +
                               static_cast<std::size_t>(std::ceil(longest * AudioClip::SampleRate)));

    std::uint64_t seed = 1;
    for (const Track& track : tracks) {
        const std::vector<SynthPart>& instrument = instruments.find(track.instrument)->second;
        for (float round = 0; round < Beats(); round += track.beats) {
            for (const Note& note : track.notes) {
                const float beat = round + note.beat;
                if (beat >= Beats() || stop.stop_requested()) break;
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
    samples.resize(loopLength);
    samples.shrink_to_fit();  // A loop is kept for the whole run.
    return samples;
}
