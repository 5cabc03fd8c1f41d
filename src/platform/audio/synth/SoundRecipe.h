#pragma once

#include <stop_token>
#include <vector>

#include "platform/audio/synth/Score.h"
#include "platform/audio/synth/SynthPart.h"

class JsonNode;

/// How a clip is made: parts that sound together, or a score that loops. The recipe's other keys (its
/// level, priority and layer) are for whoever plays it.
struct SoundRecipe {
    static SoundRecipe FromJson(const JsonNode& node);

    /// Mono samples at `AudioClip::SampleRate`, peaking at `Peak`. A score's end runs on into its start. When
    /// `stop` is asked for, it returns early with a part of the clip.
    std::vector<float> Render(const std::stop_token& stop = {}) const;

    static constexpr float Peak = 0.9f;

    std::vector<SynthPart> parts;
    std::optional<Score> score;
};
