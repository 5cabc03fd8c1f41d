#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/SynthPart.h"

namespace {

/// A dull pluck alone, a third of a second long.
std::vector<float> Pluck(float hertz) {
    SynthPart part;
    part.wave = SynthPart::Wave::Pluck;
    part.pitchFrom = part.pitchTo = hertz;
    part.length = 0.3f;
    part.decay = 0.1f;
    part.brightness = 0;
    std::vector<float> samples(static_cast<std::size_t>(part.length * AudioClip::SampleRate));
    part.RenderInto(samples, 1, 1, 7);
    return samples;
}

// A dull string changes little from one sample to the next: a step where its loop of noise runs from its end
// into its start would click once a period, and an offset of the whole loop would start the pluck on a step.
TEST(SynthPartTest, APluckedStringRunsRoundItsLoopWithoutAStepOrAnOffset) {
    for (const float hertz : {110.f, 220.f, 523.25f}) {
        const std::vector<float> samples = Pluck(hertz);
        float peak = 0;
        float step = 0;
        for (std::size_t index = 1; index < samples.size(); ++index) {
            peak = std::max(peak, std::fabs(samples[index]));
            step = std::max(step, std::fabs(samples[index] - samples[index - 1]));
        }
        ASSERT_GT(peak, 0.05f) << hertz;
        EXPECT_LT(step, 0.2f * peak) << hertz;
        const std::span<const float> start = std::span(samples).first(samples.size() / 4);
        const float mean = std::reduce(start.begin(), start.end()) / static_cast<float>(start.size());
        EXPECT_LT(std::fabs(mean), 0.02f * peak) << hertz;
    }
}

}  // namespace
