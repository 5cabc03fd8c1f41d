// Prints, for every effect made from a recipe in "assets/audio/", what a small speaker loses of it, how far
// it has died away when it stops, and the effect it sounds most like.
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/ClipMeasures.h"
#include "platform/storage/Assets.h"

namespace {

struct Measured {
    std::string name;
    float phoneLoss = 0;
    float endLevel = 0;
    ClipMeasures::Spectrogram spectrogram;
};

/// Loops have no end, and music is not an event to tell apart.
std::vector<std::string> EffectNames() {
    std::vector<std::string> names = Assets::List("audio");
    std::erase_if(names, [](const std::string& name) { return Assets::Load("audio/" + name).Has("score"); });
    return names;
}

Measured Measure(const std::string& name) {
    const std::vector<float> samples = ClipLibrary::Get(name)->Floats();
    return {name, ClipMeasures::PhoneLoss(samples), ClipMeasures::EndLevel(samples),
            ClipMeasures::Analyse(samples)};
}

}  // namespace

int main() {
    try {
        const std::vector<std::string> names = EffectNames();
        ClipLibrary::Prepare(names);
        std::vector<Measured> clips;
        for (const std::string& name : names) clips.push_back(Measure(name));
        fmt::print("{:<14} {:>10} {:>8}  {:<14} {:>8} {:>8}\n", "clip", "phone dB", "end dB", "most like",
                   "silent", "ignored");
        for (const Measured& clip : clips) {
            const Measured* nearest = nullptr;
            float likeness = -1;
            for (const Measured& other : clips) {
                if (&other == &clip) continue;
                const float alike = ClipMeasures::Likeness(clip.spectrogram, other.spectrogram);
                if (alike > likeness) std::tie(nearest, likeness) = std::pair(&other, alike);
            }
            if (!nearest) {
                fmt::print("{:<14} {:>10.1f} {:>8.1f}\n", clip.name, -clip.phoneLoss, clip.endLevel);
                continue;
            }
            // Both ways of weighing the longer clip's tail: two effects must differ in each.
            using ClipMeasures::Tail;
            fmt::print("{:<14} {:>10.1f} {:>8.1f}  {:<14} {:>8.2f} {:>8.2f}\n", clip.name, -clip.phoneLoss,
                       clip.endLevel, nearest->name,
                       ClipMeasures::Likeness(clip.spectrogram, nearest->spectrogram, Tail::Silent),
                       ClipMeasures::Likeness(clip.spectrogram, nearest->spectrogram, Tail::Ignored));
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
