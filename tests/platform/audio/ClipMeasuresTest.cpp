#include "platform/audio/AudioClip.h"
#include "platform/audio/ClipMeasures.h"

namespace {

constexpr float SampleRate = AudioClip::SampleRate;

/// A tone of `hertz` for `seconds`, whose level falls with the time constant `decay` (none when 0), closed by
/// the synthesiser's 8 ms fade.
std::vector<float> Tone(float hertz, float seconds, float decay = 0) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * SampleRate));
    const float fadeSamples = 0.008f * SampleRate;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const float time = static_cast<float>(index) / SampleRate;
        const float fade = std::min(1.f, static_cast<float>(samples.size() - index) / fadeSamples);
        const float envelope = decay > 0 ? std::exp(-time / decay) : 1.f;
        samples[index] = std::sin(2 * std::numbers::pi_v<float> * hertz * time) * envelope * fade;
    }
    return samples;
}

TEST(ClipMeasuresTest, ASmallSpeakerLosesTheLowsAndKeepsTheMiddle) {
    // Two two-pole stages fall 24 dB an octave below the cutoff, and give 6 dB at it.
    struct Case {
        float hertz;
        float lowest;
        float highest;
    };
    for (const Case& tone :
         {Case{75, 45, 52}, Case{150, 22, 26}, Case{300, 5.5f, 6.5f}, Case{2000, 0, 0.1f}}) {
        const float loss = ClipMeasures::PhoneLoss(Tone(tone.hertz, 0.5f));
        EXPECT_GE(loss, tone.lowest) << tone.hertz;
        EXPECT_LE(loss, tone.highest) << tone.hertz;
    }
    EXPECT_EQ(ClipMeasures::PhoneLoss(std::vector<float>(1000, 0.f)), 0);
}

TEST(ClipMeasuresTest, TheEndLevelTellsADyingSoundFromOneCutShort) {
    // After 0.5 s of a 0.1 s decay, 0.49 s past its loudest window: about -42 dB.
    EXPECT_NEAR(ClipMeasures::EndLevel(Tone(500, 0.5f, 0.1f)), -42, 2);
    EXPECT_NEAR(ClipMeasures::EndLevel(Tone(500, 0.5f)), 0, 0.5f);
    EXPECT_NEAR(ClipMeasures::EndLevel(Tone(500, 0.5f, 1)), -4.3f, 1);
}

TEST(ClipMeasuresTest, LikenessForgivesASmallShiftInPitchButNotAnotherSound) {
    const auto spectrogram = [](const std::vector<float>& samples) { return ClipMeasures::Analyse(samples); };
    const ClipMeasures::Spectrogram tone = spectrogram(Tone(800, 0.3f, 0.08f));
    EXPECT_NEAR(ClipMeasures::Likeness(tone, tone), 1, 1e-5);
    EXPECT_GT(ClipMeasures::Likeness(tone, spectrogram(Tone(800 * std::exp2(3.f / 12), 0.3f, 0.08f))), 0.9f);
    EXPECT_LT(ClipMeasures::Likeness(tone, spectrogram(Tone(1600, 0.3f, 0.08f))), 0.5f);
    EXPECT_LT(ClipMeasures::Likeness(tone, spectrogram(Tone(800, 0.9f))), 0.7f);

    std::vector<float> late(static_cast<std::size_t>(0.3f * SampleRate), 0.f);
    const std::vector<float> played = Tone(800, 0.3f, 0.08f);
    late.insert(late.end(), played.begin(), played.end());
    EXPECT_LT(ClipMeasures::Likeness(tone, spectrogram(late)), 0.1f);
    EXPECT_EQ(ClipMeasures::Likeness(tone, spectrogram(std::vector<float>(1000, 0.f))), 0);
}

}  // namespace
