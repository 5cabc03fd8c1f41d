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

/// `first`, then `second`.
std::vector<float> Then(std::vector<float> first, const std::vector<float>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

std::vector<float> Silence(float seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * SampleRate), 0.f);
}

TEST(ClipMeasuresTest, TheEndLevelTellsADyingSoundFromOneCutShort) {
    // After 0.5 s of a 0.1 s decay, 0.49 s past its loudest window: about -42 dB.
    EXPECT_NEAR(ClipMeasures::EndLevel(Tone(500, 0.5f, 0.1f)), -42, 2);
    EXPECT_NEAR(ClipMeasures::EndLevel(Tone(500, 0.5f)), 0, 0.5f);
    EXPECT_NEAR(ClipMeasures::EndLevel(Tone(500, 0.5f, 1)), -4.3f, 1);
    // Silence after a sound neither hides that it was cut short nor adds to its decay.
    EXPECT_NEAR(ClipMeasures::EndLevel(Then(Tone(500, 0.3f), Silence(0.2f))), 0, 0.5f);
    EXPECT_NEAR(ClipMeasures::EndLevel(Then(Tone(500, 0.5f, 0.1f), Silence(0.2f))), -42, 2);
    EXPECT_EQ(ClipMeasures::EndLevel(Silence(0.2f)), 0);
}

TEST(ClipMeasuresTest, LikenessForgivesALateStartButNotAnotherPitchOrLength) {
    using ClipMeasures::Tail;
    const auto spectrogram = [](const std::vector<float>& samples) { return ClipMeasures::Analyse(samples); };
    const std::vector<float> played = Tone(800, 0.3f, 0.08f);
    const ClipMeasures::Spectrogram tone = spectrogram(played);
    struct Case {
        const char* other;
        ClipMeasures::Spectrogram spectrogram;
        float silentFrom, silentTo;    ///< With the longer clip's tail heard against silence.
        float ignoredFrom, ignoredTo;  ///< With it left out.
    };
    const Case cases[] = {
        {"itself", tone, 0.999f, 1.001f, 0.999f, 1.001f},
        {"30 ms late", spectrogram(Then(Silence(0.03f), played)), 0.95f, 1, 0.95f, 1},
        {"300 ms late", spectrogram(Then(Silence(0.3f), played)), 0, 0.3f, 0, 0.3f},
        {"an octave up", spectrogram(Tone(1600, 0.3f, 0.08f)), 0, 0.5f, 0, 0.5f},
        {"held three times as long", spectrogram(Tone(800, 0.9f)), 0, 0.7f, 0.8f, 1},
        {"followed by a low hum", spectrogram(Then(Then(played, Silence(0.1f)), Tone(150, 0.6f))), 0, 0.6f,
         0.95f, 1},
    };
    for (const Case& other : cases) {
        for (const auto& [first, second] :
             {std::pair(&tone, &other.spectrogram), std::pair(&other.spectrogram, &tone)}) {
            const float silent = ClipMeasures::Likeness(*first, *second, Tail::Silent);
            const float ignored = ClipMeasures::Likeness(*first, *second, Tail::Ignored);
            EXPECT_GE(silent, other.silentFrom) << other.other;
            EXPECT_LE(silent, other.silentTo) << other.other;
            EXPECT_GE(ignored, other.ignoredFrom) << other.other;
            EXPECT_LE(ignored, other.ignoredTo) << other.other;
            EXPECT_EQ(ClipMeasures::Likeness(*first, *second), std::max(silent, ignored)) << other.other;
        }
    }
    for (const Tail tail : {Tail::Silent, Tail::Ignored})
        EXPECT_EQ(ClipMeasures::Likeness(tone, spectrogram(Silence(0.1f)), tail), 0);
}

}  // namespace
