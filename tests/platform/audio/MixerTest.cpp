#include <cmath>
#include <map>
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
    return std::make_shared<const AudioClip>("tone", samples);
}

/// A sine that starts and stops at once, for what edges do not matter to.
std::shared_ptr<const AudioClip> Sine(float hertz, float seconds, float level) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * Second));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] =
            level * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(index) / Second);
    return std::make_shared<const AudioClip>("sine", samples);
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

TEST(MixerTest, ABurstOfOneKindAtOneStepIsHeardAsOneVoiceThatGrows) {
    Mixer mixer;
    const auto tone = Tone(1, 0.1f);
    int started = 0;
    for (int hit = 0; hit < 30; ++hit) started += mixer.Start({.clip = tone, .kind = 7}) != 0;
    EXPECT_EQ(started, 1);
    EXPECT_EQ(mixer.PlayingCount(), 1);
    const float grown = 0.1f * std::pow(Mixer::BurstGrowth, static_cast<float>(Mixer::BurstLimit - 1));
    EXPECT_NEAR(Loudest(Render(mixer, Second / 20)), grown, 0.005f);

    EXPECT_NE(mixer.Start({.clip = tone, .kind = 8}), 0u) << "another kind";
    EXPECT_NE(mixer.Start({.clip = tone}), 0u) << "a sound of no kind";
    Render(mixer, static_cast<std::size_t>(Mixer::BurstSeconds * Second));
    EXPECT_NE(mixer.Start({.clip = tone, .kind = 7}), 0u) << "the burst is over";

    // A press let go and pressed again at once holds a sound of its own.
    mixer.Stop(mixer.Start({.clip = tone, .kind = 9}));
    EXPECT_NE(mixer.Start({.clip = tone, .kind = 9}), 0u) << "a voice leaving is no burst";
}

TEST(MixerTest, EveryHitOfAClimbingBurstComesInAtItsFullLevel) {
    Mixer mixer;
    const auto tone = Tone(1, 0.05f);
    constexpr int Hits = 16;
    for (int step = 0; step < Hits; ++step) {
        ASSERT_NE(mixer.Start({.clip = tone, .kind = 7, .step = step}), 0u);
        // Hits of one priority leave one another as they are: each comes in at its own level.
        const std::vector<float> entrance = Render(mixer, Second / 20);
        EXPECT_GT(Loudest(entrance), 0.05f * 0.99f) << "hit " << step;
    }
    EXPECT_EQ(mixer.PlayingCount(), Hits);
}

TEST(MixerTest, EverySoundStartedBetweenTwoRendersIsHeardFromTheFirstSample) {
    Mixer mixer;
    const auto level = std::make_shared<const AudioClip>("level", std::vector<float>(Second, 0.05f));
    for (int kind = 0; kind < 6; ++kind) mixer.Start({.clip = level, .priority = 5, .kind = kind});
    // The limiter looks 64 samples ahead.
    EXPECT_NEAR(Render(mixer, 65).back(), 0.3f, 0.001f) << "none waits for another";
}

struct GiveWayCase {
    int older;  ///< The priority of the effect that sounds...
    int newer;  ///< ...and of the one that comes in over it.
    float stepBackDb;
};

class MixerGiveWayTest : public testing::TestWithParam<GiveWayCase> {};

// An effect steps back a few decibels for a more important one, as long as that one is new, and swells back
// without a click; one of the same priority or less leaves it as it is.
TEST_P(MixerGiveWayTest, AnEffectStepsBackGentlyForAMoreImportantOne) {
    const auto [older, newer, stepBackDb] = GetParam();
    Mixer mixer;
    const auto silence = std::make_shared<const AudioClip>("silence", std::vector<float>(Second));
    const auto at = [](float seconds) { return static_cast<std::size_t>(seconds * Second); };
    mixer.Start({.clip = Tone(2, 0.2f), .priority = older, .kind = 1});
    Render(mixer, at(0.1f));
    mixer.Start({.clip = silence, .priority = newer, .kind = 2});
    const std::vector<float> stepping = Render(mixer, at(0.05f));
    EXPECT_LT(LargestStep(stepping), SmoothStep(0.2f));
    const float expected = 0.2f * std::pow(10.f, -stepBackDb / 20);
    EXPECT_NEAR(Loudest(Render(mixer, at(0.05f))), expected, 0.005f);

    Render(mixer, at(Mixer::GiveWaySeconds - 0.1f));
    const std::vector<float> returning = Render(mixer, at(0.5f));
    EXPECT_LT(LargestStep(returning), SmoothStep(0.2f));
    EXPECT_NEAR(Loudest(std::vector(returning.end() - at(0.05f), returning.end())), 0.2f, 0.005f)
        << "back once the other is no longer new";
}

INSTANTIATE_TEST_SUITE_P(EachPair, MixerGiveWayTest,
                         testing::Values(GiveWayCase{5, 6, Mixer::GiveWayDbPerPriority},
                                         GiveWayCase{3, 6, 3 * Mixer::GiveWayDbPerPriority},
                                         GiveWayCase{0, 10, Mixer::GiveWayMostDb}, GiveWayCase{6, 6, 0},
                                         GiveWayCase{6, 3, 0}));

TEST(MixerTest, AnEffectGivesWayUntilAMoreImportantOneHasSoundedItsLoudest) {
    Mixer mixer;
    const auto at = [](float seconds) { return static_cast<std::size_t>(seconds * Second); };
    mixer.Start({.clip = Tone(2, 0.2f), .priority = 3, .kind = 1});
    Render(mixer, at(0.1f));
    // A fanfare whose chord comes at 0.4 s, past `GiveWaySeconds`, in a band of its own.
    std::vector<float> fanfare = Sine(3000, 0.1f, 0.1f)->Floats();
    fanfare.insert(fanfare.begin(), at(0.4f), 0.f);
    mixer.Start({.clip = std::make_shared<const AudioClip>("fanfare", fanfare), .priority = 6, .kind = 2});
    Render(mixer, at(0.35f));
    EXPECT_NEAR(Loudest(Render(mixer, at(0.04f))), 0.2f * std::pow(10.f, -Mixer::GiveWayMostDb / 20), 0.005f)
        << "still stepped back before the chord";
    Render(mixer, at(0.5f));
    EXPECT_NEAR(Loudest(Render(mixer, at(0.05f))), 0.2f, 0.005f) << "back once it has sounded";
}

TEST(MixerTest, AHeldVoiceGivesWayWhileANewerEffectSoundsAndComesBack) {
    Mixer mixer;
    const auto silence = std::make_shared<const AudioClip>("silence", std::vector<float>(Second));
    const auto at = [&](float seconds) { return static_cast<std::size_t>(seconds * Second); };
    mixer.Start({.clip = silence, .kind = 2});
    Render(mixer, at(0.05f));
    mixer.Start({.clip = Tone(2, 0.2f), .kind = 1, .sustainFrom = 0.5f, .sustainTo = 1.5f});
    EXPECT_NEAR(Loudest(Render(mixer, at(0.2f))), 0.2f, 0.01f) << "an older effect leaves it as it is";

    Render(mixer, at(0.3f));
    mixer.Start({.clip = silence, .kind = 2});
    Render(mixer, at(0.05f));
    EXPECT_NEAR(Loudest(Render(mixer, at(0.05f))), 0.2f * std::pow(10.f, -Mixer::HeldGiveWayDb / 20), 0.01f)
        << "while the newer effect is new";
    Render(mixer, at(Mixer::GiveWaySeconds + 0.3f));
    EXPECT_NEAR(Loudest(Render(mixer, at(0.05f))), 0.2f, 0.01f) << "once the effect is no longer new";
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

    // Let go, and told so again each frame: it swells back, so that what let it go is heard first.
    mixer.SetHeld(AudioLayer::World, false);
    const std::vector<float> swelling = Render(mixer, Second / 100);
    mixer.SetHeld(AudioLayer::World, false);
    const auto quarter = static_cast<std::size_t>(Mixer::ResumeSeconds / 4 * Second);
    EXPECT_LT(Loudest(Render(mixer, quarter - Second / 100)), 0.5f / 4 * 1.1f);
    const std::vector<float> resumed = Render(mixer, Second / 5);
    EXPECT_LT(LargestStep(swelling), SmoothStep(0.5f));
    EXPECT_LT(LargestStep(resumed), SmoothStep(0.5f));
    EXPECT_GT(Loudest(std::vector(resumed.end() - Second / 20, resumed.end())), 0.49f) << "and is back";
    Render(mixer, Second / 10 - quarter);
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

TEST(MixerTest, ALoopFadesInPlaysOnUntilStoppedAndFadesOut) {
    Mixer mixer;
    const VoiceId loop = mixer.Start(
        {.clip = Tone(0.1f), .layer = AudioLayer::Music, .level = 0.8f, .loop = true, .fadeIn = 0.5f});
    EXPECT_NEAR(Loudest(Render(mixer, Second / 4)), 0.5f * 0.8f * 0.5f, 0.01f) << "halfway in";
    Render(mixer, Second / 2);
    EXPECT_NEAR(Loudest(Render(mixer, Second / 4)), 0.8f * 0.5f, 0.01f);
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

TEST(MixerTest, ASustainedVoiceRepeatsSmoothlyUntilStoppedThenPlaysOnThroughItsEnding) {
    Mixer mixer;
    // The repeat holds no whole number of the tone's periods, so its seam is crossfaded.
    const VoiceId held = mixer.Start({.clip = Tone(1), .sustainFrom = 0.2f, .sustainTo = 0.6013f});
    const std::vector<float> holding = Render(mixer, 3 * Second);
    EXPECT_TRUE(mixer.IsPlaying(held));
    EXPECT_LT(LargestStep(holding), SmoothStep(0.5f));
    for (std::size_t window = Second / 10; window + Second / 20 <= holding.size(); window += Second / 20)
        EXPECT_GT(Loudest(std::vector(holding.begin() + window, holding.begin() + window + Second / 20)),
                  0.4f)
            << "no hole at " << window;

    mixer.Stop(held, 0.15f);
    const std::vector<float> letGo = Render(mixer, Second / 2);
    EXPECT_LT(LargestStep(letGo), SmoothStep(0.5f));
    EXPECT_GT(Loudest(std::vector(letGo.begin() + Second / 20, letGo.begin() + Second / 10)), 0.1f)
        << "a fade, not a stop";
    EXPECT_FALSE(mixer.IsPlaying(held));
}

// A sound whose event is never seen to end still ends: mixed or only moved on, after its limit of sound,
// whatever time its layer stood still.
TEST(MixerTest, ASustainedVoiceThatNobodyStopsLetsGoAfterItsLimitOfSound) {
    for (const bool mixed : {true, false}) {
        Mixer mixer;
        const auto play = [&](std::size_t samples) {
            if (mixed) {
                Render(mixer, samples);
            } else {
                mixer.Advance(samples);
            }
        };
        const VoiceId held =
            mixer.Start({.clip = Tone(1), .sustainFrom = 0.2f, .sustainTo = 0.6f, .sustainLimit = 1});
        mixer.SetHeld(AudioLayer::World, true);
        play(3 * Second);
        mixer.SetHeld(AudioLayer::World, false);
        play(Second * 9 / 10);
        EXPECT_TRUE(mixer.IsPlaying(held)) << "mixed " << mixed;
        // From anywhere in the repeat, the rest of the clip is at most 0.8 s.
        play(Second);
        EXPECT_FALSE(mixer.IsPlaying(held)) << "mixed " << mixed;
    }
}

TEST(MixerTest, AdvancingWithoutMixingLeavesEveryVoiceWhereMixingWould) {
    Mixer mixed;
    Mixer advanced;
    for (Mixer* mixer : {&mixed, &advanced}) {
        // Below the limiter's threshold together, so that it lets them through alike.
        mixer->Start({.clip = Tone(0.6f, 0.1f), .rate = 1.5f});
        mixer->Start({.clip = Tone(0.25f, 0.1f), .layer = AudioLayer::Music, .loop = true, .fadeIn = 0.4f});
        mixer->Start({.clip = Tone(2, 0.1f), .sustainFrom = 0.1f, .sustainTo = 0.3f});
        mixer->SetHeld(AudioLayer::Interface, true);
        mixer->Start({.clip = Tone(0.3f, 0.1f), .layer = AudioLayer::Interface});
    }
    Render(mixed, Second / 4 + 17);
    advanced.Advance(Second / 4 + 17);
    EXPECT_EQ(advanced.PlayingCount(), 4);

    for (Mixer* mixer : {&mixed, &advanced}) mixer->SetHeld(AudioLayer::Interface, false);
    // The limiter's look-ahead has forgotten what nobody heard.
    Render(mixed, Second / 100);
    Render(advanced, Second / 100);
    const std::vector<float> expected = Render(mixed, Second / 2);
    const std::vector<float> heard = Render(advanced, Second / 2);
    for (std::size_t index = 0; index < expected.size(); index += 97)
        ASSERT_NEAR(heard[index], expected[index], 1e-3f) << "at " << index;
    EXPECT_EQ(advanced.PlayingCount(), mixed.PlayingCount());
}

TEST(MixerTest, LevelsSetWhileNothingSoundsHoldFromTheFirstSample) {
    Mixer mixer;
    mixer.SetVolume(0);
    mixer.Start({.clip = Tone(0.5f), .layer = AudioLayer::Interface});
    EXPECT_THAT(Render(mixer, Second / 10), testing::Each(0.f));

    Mixer unmusical;
    unmusical.SetLevel(AudioLayer::Music, 0);
    unmusical.Start({.clip = Tone(0.5f), .layer = AudioLayer::Music, .loop = true});
    EXPECT_THAT(Render(unmusical, Second / 10), testing::Each(0.f));
}

/// The music's level, by its correlation with a tone of its own pitch in any phase, among effects at another.
float MusicLevel(const std::vector<float>& mix, float hertz) {
    double sine = 0;
    double cosine = 0;
    for (std::size_t index = 0; index < mix.size(); ++index) {
        const double angle = 2 * std::numbers::pi * hertz * static_cast<double>(index) / Second;
        sine += mix[index] * std::sin(angle);
        cosine += mix[index] * std::cos(angle);
    }
    return static_cast<float>(2 * std::hypot(sine, cosine) / static_cast<double>(mix.size()));
}

TEST(MixerTest, TheMusicGivesWaySmoothlyUnderABusyMomentAndComesBack) {
    Mixer mixer;
    // A whole number of periods in a second, so that the loop is seamless.
    mixer.Start({.clip = Sine(100, 1, 0.2f), .layer = AudioLayer::Music, .loop = true});
    const auto measure = [&](float seconds) {
        return MusicLevel(Render(mixer, static_cast<std::size_t>(seconds * Second)), 100);
    };
    EXPECT_NEAR(measure(0.5f), 0.2f, 0.005f) << "alone, as it is";

    mixer.Start({.clip = Tone(0.02f, 0.3f)});
    Render(mixer, Second / 50);
    EXPECT_GT(measure(0.1f), 0.2f * 0.9f) << "a lone click barely moves it";
    Render(mixer, Second);

    // A sine's mean square is half its peak's square.
    constexpr float BusyLevel = 0.5f;
    const float busyLoudness = 10 * std::log10(BusyLevel * BusyLevel / 2);
    const float fall =
        std::clamp((busyLoudness - MusicDuck::FromDb) * MusicDuck::Ratio, 0.f, MusicDuck::MostDb);
    ASSERT_GT(fall, 3) << "a busy moment";
    const VoiceId busy = mixer.Start({.clip = Tone(2, BusyLevel), .layer = AudioLayer::World});
    Render(mixer, Second / 2);
    const std::vector<float> ducked = Render(mixer, Second / 2);
    EXPECT_NEAR(MusicLevel(ducked, 100), 0.2f * std::pow(10.f, -fall / 20), 0.005f);
    mixer.Stop(busy, 0.05f);
    const std::vector<float> returning = Render(mixer, Second / 5);
    EXPECT_LT(LargestStep(returning), SmoothStep(0.5f));
    EXPECT_LT(MusicLevel(std::vector(returning.begin(), returning.begin() + Second / 10), 100), 0.2f * 0.9f)
        << "it comes back slowly";
    Render(mixer, 2 * Second);
    EXPECT_NEAR(measure(0.5f), 0.2f, 0.005f);
}

TEST(MixerTest, ATraceTellsHowFarEachVoiceStoodOverTheRestWhereItWasLoudestAndInItsOwnBands) {
    Mixer mixer;
    mixer.SetTracing(true);
    mixer.Start({.clip = Tone(0.2f, 0.1f), .kind = 1});
    Render(mixer, Second / 2);
    mixer.Start({.clip = Tone(1, 0.3f), .kind = 3});
    Render(mixer, Second / 5);
    // A tenth of a second of a quiet high whistle over the loud tone, and as long again of silence.
    std::vector<float> whistle = Sine(3000, 0.1f, 0.1f)->Floats();
    whistle.resize(Second / 5);
    mixer.Start({.clip = std::make_shared<const AudioClip>("whistle", whistle), .kind = 2});
    Render(mixer, Second);

    const std::vector<VoiceReport> reports = mixer.TakeReports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].kind, 1);
    EXPECT_EQ(reports[0].heard.rest, 0) << "alone";
    EXPECT_NEAR(reports[0].started, 0, 1e-9);
    const auto over = [](double own, double rest) { return 10 * std::log10(own / rest); };
    const auto& quiet = reports[1].kind == 2 ? reports[1] : reports[2];
    EXPECT_NEAR(quiet.started, 0.7, 0.01);
    // Over its loudest tenth of a second, not over its silent end: a third of the loud one's level, less the
    // weighting's lift of 3 kHz over 440 Hz (about 3.5 dB).
    EXPECT_NEAR(over(quiet.heard.own, quiet.heard.rest), 20 * std::log10(0.1 / 0.3) + 3.5, 1);
    EXPECT_GT(over(quiet.heard.bandOwn, quiet.heard.bandRest), 30)
        << "where it sounds, the loud one does not";
    EXPECT_GT(over(quiet.heard.phoneOwn, quiet.heard.phoneRest), 20 * std::log10(0.1 / 0.3) + 1)
        << "a phone loses some of the low one";
    EXPECT_TRUE(mixer.TakeReports().empty());
}

// Hits a frame apart are heard as one climbing gesture: each is traced against what else sounds, while a
// voice outside the run has the whole run in its rest.
TEST(MixerTest, TheVoicesOfARunAreTracedAgainstTheRestAndNotOneAnother) {
    constexpr int Hit = 4;
    constexpr int Other = 5;
    Mixer mixer;
    mixer.SetTracing(true);
    mixer.Start({.clip = Tone(0.2f, 0.2f), .rate = 1.1f, .kind = Other});
    for (int step = 0; step < 3; ++step) {
        const float rate = 1 + 0.25f * static_cast<float>(step);
        mixer.Start({.clip = Tone(0.2f, 0.2f), .rate = rate, .kind = Hit, .step = step, .climbs = true});
        Render(mixer, Second / 60);
    }
    Render(mixer, Second);

    std::map<int, std::vector<double>> overs;
    for (const VoiceReport& report : mixer.TakeReports())
        overs[report.kind].push_back(10 * std::log10(report.heard.own / report.heard.rest));
    ASSERT_EQ(overs[Hit].size(), 3u);
    // As loud as the other voice, which sounds through all of them; over both its neighbours as well, a hit
    // would stand near -5 dB.
    for (const double hit : overs[Hit]) EXPECT_NEAR(hit, 0, 2);
    ASSERT_EQ(overs[Other].size(), 1u);
    EXPECT_LT(overs[Other].front(), -3) << "under the three hits";
}

}  // namespace
