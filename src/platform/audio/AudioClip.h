#pragma once

#include <memory>
#include <string>
#include <vector>

/// A mono sound, held whole in memory.
struct AudioClip {
    static constexpr int SampleRate = 44100;

    /// The asset "audio/<name>.wav". Throws `AssetError`.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);

    /// In seconds.
    float Length() const { return static_cast<float>(samples.size()) / SampleRate; }

    std::string name;
    std::vector<float> samples;  ///< In -1..1.
};
