#include <cmath>
#include <numbers>

#include "platform/audio/Mixer.h"

namespace {

constexpr std::size_t Second = AudioClip::SampleRate;

/// A sine of 440 Hz, `seconds` long, that rises and falls smoothly as an authored clip does.
std::shared_ptr<const AudioClip> Tone(float seconds, float level = 0.5f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Second));
    const auto fade = static_cast<float>(Second) / 100;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const auto place = static_cast<float>(index);
        const float edge = std::min({1.f, place / fade, static_cast<float>(samples.size() - index) / fade});
        samples[index] = level * edge * std::sin(2 * std::numbers::pi_v<float> * 440 * place / Second);
    }
    return std::make_shared<AudioClip>(AudioClip{"tone", std::move(samples)});
}

std::vector<float> Render(Mixer& mixer, std::size_t count) {
    std::vector<float> samples(count);
    mixer.Render(samples);
    return samples;
}

float Loudest(const std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::fabs(sample));
    return loudest;
}

/// A sine of 440 Hz at full scale moves at most this much from one sample to the next.
constexpr float StepOfFullTone = 2 * std::numbers::pi_v<float> * 440 / Second;

/// Anything much more than a tone's own step is a click.
float LargestStep(const std::vector<float>& samples) {
    float largest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index)
        largest = std::max(largest, std::fabs(samples[index] - samples[index - 1]));
    return largest;
}

/// For tones that add up to `level`.
float SmoothStep(float level) {
    return 1.1f * level * StepOfFullTone;
}

TEST(MixerTest, PastTheVoiceLimitTheLeastImportantGivesWayWithoutAClick) {
    Mixer mixer;
    const auto tone = Tone(2, 0.02f);
    std::vector<VoiceId> ordinary;
    for (int voice = 0; voice < Mixer::VoiceLimit; ++voice)
        ordinary.push_back(mixer.Start({.clip = tone, .priority = 1, .kind = voice}));
    Render(mixer, Second / 10);

    EXPECT_EQ(mixer.Start({.clip = tone, .priority = 0}), 0u);
    const VoiceId important = mixer.Start({.clip = tone, .priority = 2});
    EXPECT_NE(important, 0u);
    const std::vector<float> samples = Render(mixer, Second / 10);
    EXPECT_LT(LargestStep(samples), SmoothStep(0.02f * Mixer::VoiceLimit));
    EXPECT_TRUE(mixer.IsPlaying(important));
    EXPECT_FALSE(mixer.IsPlaying(ordinary.front())) << "the oldest of the least important";
    EXPECT_TRUE(mixer.IsPlaying(ordinary.back()));
    EXPECT_EQ(mixer.PlayingCount(), Mixer::VoiceLimit);
}

TEST(MixerTest, ABurstOfOneKindIsThinnedAndEachFurtherStartIsQuieter) {
    Mixer mixer;
    const auto tone = Tone(1, 0.1f);
    int started = 0;
    for (int hit = 0; hit < 30; ++hit) started += mixer.Start({.clip = tone, .kind = 7}) != 0;
    EXPECT_EQ(started, Mixer::BurstLimit);
    EXPECT_NE(mixer.Start({.clip = tone, .kind = 8}), 0u) << "another kind";
    EXPECT_NE(mixer.Start({.clip = tone}), 0u) << "a sound of no kind";

    // Four in phase, at levels 1, 0.7, 0.49 and 0.34, sound as 2.53 of one.
    const float burst = Loudest(Render(mixer, Second / 5));
    EXPECT_NEAR(burst, 0.1f * (2.53f + 2), 0.01f);

    Render(mixer, static_cast<std::size_t>(Mixer::BurstSeconds * Second));
    EXPECT_NE(mixer.Start({.clip = tone, .kind = 7}), 0u) << "the burst is over";
}

TEST(MixerTest, AHeldLayerFadesOutStandsStillAndResumesWhereItWas) {
    Mixer mixer;
    const VoiceId world = mixer.Start({.clip = Tone(0.5f), .layer = AudioLayer::World});
    const VoiceId click = mixer.Start({.clip = Tone(0.5f), .layer = AudioLayer::Interface});
    Render(mixer, Second / 4);

    mixer.SetHeld(AudioLayer::World, true);
    std::vector<float> held = Render(mixer, Second);
    EXPECT_LT(LargestStep(held), SmoothStep(1));
    EXPECT_FALSE(mixer.IsPlaying(click)) << "the interface played on to its end";
    EXPECT_TRUE(mixer.IsPlaying(world));
    EXPECT_THAT(std::vector(held.end() - Second / 2, held.end()), testing::Each(0.f));

    mixer.SetHeld(AudioLayer::World, false);
    const std::vector<float> resumed = Render(mixer, Second / 5);
    EXPECT_LT(LargestStep(resumed), SmoothStep(0.5f));
    EXPECT_GT(Loudest(resumed), 0.4f);
    Render(mixer, Second / 10);
    EXPECT_FALSE(mixer.IsPlaying(world)) << "a quarter of a second was left";
}

TEST(MixerTest, TheVolumeAndALayersLevelActWithinMilliseconds) {
    Mixer mixer;
    mixer.Start({.clip = Tone(2), .layer = AudioLayer::Music, .loop = true});
    mixer.Start({.clip = Tone(3), .layer = AudioLayer::Interface});
    Render(mixer, Second / 10);
    const std::size_t fade = Second / 100;

    mixer.SetLevel(AudioLayer::Music, 0);
    mixer.SetVolume(0);
    const std::vector<float> silenced = Render(mixer, Second / 10);
    EXPECT_LT(LargestStep(silenced), SmoothStep(1));
    EXPECT_THAT(std::vector(silenced.begin() + fade, silenced.end()), testing::Each(0.f));

    mixer.SetVolume(1);
    Render(mixer, Second);  // The limiter lets go of the two together.
    const std::vector<float> interfaceOnly = Render(mixer, Second / 10);
    EXPECT_NEAR(Loudest(interfaceOnly), 0.5f, 0.01f);
}

TEST(MixerTest, ALoopPlaysOnUntilStoppedAndFadesOut) {
    Mixer mixer;
    const VoiceId loop = mixer.Start({.clip = Tone(0.1f), .layer = AudioLayer::Music, .loop = true});
    Render(mixer, Second);
    EXPECT_TRUE(mixer.IsPlaying(loop));

    mixer.Stop(loop, 0.5f);
    const std::vector<float> fading = Render(mixer, Second / 4);
    EXPECT_GT(Loudest(fading), 0.1f);
    Render(mixer, Second / 4 + 1);
    EXPECT_FALSE(mixer.IsPlaying(loop));
}

TEST(MixerTest, ThirtyLoudVoicesStayBelowFullScale) {
    Mixer mixer;
    const auto tone = Tone(0.5f, 0.9f);
    for (int voice = 0; voice < 30; ++voice) mixer.Start({.clip = tone, .level = 1});
    const std::vector<float> samples = Render(mixer, Second);
    EXPECT_LE(Loudest(samples), Limiter::Ceiling);
    EXPECT_GT(Loudest(samples), Limiter::Threshold * 0.9f);
    EXPECT_LT(LargestStep(samples), SmoothStep(Limiter::Ceiling)) << "limited, not clipped";
}

}  // namespace
