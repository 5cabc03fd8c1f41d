#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// A mono sound, held whole in memory as 16-bit samples: what a game's sound needs, in half the room of
/// floats. Whoever mixes, writes or measures it reads it as floats in -1..1.
struct AudioClip {
    static constexpr int SampleRate = 44100;
    /// A sample of 1 is that many steps. A power of two, so a stored sample reads back exactly; the one step
    /// that a sample of 1 lies beyond the range is lost to the clamp.
    static constexpr float FullScale = 32768;

    AudioClip() = default;
    /// Converts each sample once, to the nearest step; what lies beyond the range is held at its end.
    AudioClip(std::string name, std::span<const float> samples);

    /// The asset "audio/<name>.wav". Throws `AssetError`.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / SampleRate; }

    /// The sample at that index, in -1..1.
    float At(std::size_t index) const { return static_cast<float>(samples[index]) * (1 / FullScale); }
    /// Every sample, in -1..1: a copy, for those that measure or write the whole clip.
    std::vector<float> Floats() const;

    std::string name;
    std::vector<std::int16_t> samples;  ///< A sample of 1 is `FullScale`.
    /// Seconds from its start to the end of its loudest tenth of a second, the first of them if several are
    /// as loud: by then a listener has heard what it is. 0 for silence.
    float loudestEnds = 0;
};
