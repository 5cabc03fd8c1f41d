/*
 * Reads a recipe as either parts or a score, and renders it to one buffer scaled to a common peak.
 */
#include "platform/audio/synth/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/RecipeLimits.h"
#include "platform/storage/JsonNode.h"

SoundRecipe SoundRecipe::FromJson(const JsonNode& node) {
    // Beside the parts or the score, the keys that say how the clip is played.
    node.Only({"parts", "score", "layer", "level", "priority", "pitchSpread", "levelSpread", "climbs",
               "sustain", "sustainLimit"});
    SoundRecipe recipe;
    // The early return leaves `parts` empty, so the work check below covers parts alone.
    if (node.Has("score")) {
        if (node.Has("parts")) node["parts"].Fail("cannot sound beside a score");
        recipe.score = Score::FromJson(node["score"]);
        return recipe;
    }
    recipe.parts = node["parts"].Within(1, 64).List<SynthPart>();
    double work = 0;
    // Partials and repeats multiply the cost: one partial of 0.5 s repeated 10 times counts as 5 s
    // of samples.
    for (const SynthPart& part : recipe.parts) work += part.Work();
    if (work > RecipeLimits::MostWork)
        node["parts"].Fail("ask for more sound than a clip can be made of in time");
    return recipe;
}

std::vector<float> SoundRecipe::Render(const std::stop_token& stop) const {
    std::vector<float> samples;
    if (score) {
        samples = score->RenderLoop(stop);
    } else {
        float end = 0;
        for (const SynthPart& part : parts) end = std::max(end, part.End());
        samples.resize(RecipeLimits::Samples(std::ceil(end * AudioClip::SampleRate)));
        // Seeding by position gives identical noise parts different seeds, and the same seeds on
        // every render.
        for (std::size_t index = 0; index < parts.size() && !stop.stop_requested(); ++index)
            parts[index].RenderInto(samples, 1, 1, index + 1);
    }
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    // Silence is left alone, as it would divide by zero; a peak of 1.8 halves every sample.
    if (loudest > 0)
        for (float& sample : samples) sample *= Peak / loudest;
    return samples;
}
