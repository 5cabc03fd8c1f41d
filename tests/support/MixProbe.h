#pragma once

#include <span>
#include <utility>
#include <vector>

#include "framework/managers/AudioManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"

/// Listens to the mix of an engine without a speaker, and tells which sound it holds.
namespace MixProbe {

/// How well the mix matches a kind's clip at its best pitch.
struct Match {
    float semitones = 0;  ///< Above the clip as authored.
    float likeness = 0;   ///< Their correlation: 1 when the mix is that clip alone, played that high.
};

/// `mix` is silent until the sound starts, as it is from the frame that started it when nothing played
/// before.
Match Find(std::span<const float> mix, AudioType sound);

/// The kind whose clip the mix matches best, at its best pitch: what a test heard when it did not hear the
/// sound it expected.
std::pair<AudioType, Match> Nearest(std::span<const float> mix);

/// The largest size of any sample of the last frame's mix.
float LastPeak();

/// The mix of this frame and of those that `runFrame` runs after it, `seconds` long in all.
template <class RunFrame>
std::vector<float> Record(float seconds, RunFrame runFrame);

std::span<const float> LastMix();

/// How many of the voices that `reports` tell of were of `kind`.
int Ended(std::span<const VoiceReport> reports, AudioType kind);

}  // namespace MixProbe

template <class RunFrame>
std::vector<float> MixProbe::Record(float seconds, RunFrame runFrame) {
    std::vector<float> samples(LastMix().begin(), LastMix().end());
    while (samples.size() < static_cast<std::size_t>(seconds * AudioClip::SampleRate)) {
        runFrame();
        samples.insert(samples.end(), LastMix().begin(), LastMix().end());
    }
    return samples;
}
