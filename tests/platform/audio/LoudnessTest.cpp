#include <numeric>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Loudness.h"

namespace {

std::vector<float> Tone(float hertz, float amplitude, float seconds = 1) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::SampleRate));
    for (std::size_t index = 0; index < samples.size(); ++index)
        samples[index] = amplitude * std::sin(2 * std::numbers::pi_v<float> * hertz *
                                              static_cast<float>(index) / AudioClip::SampleRate);
    return samples;
}

TEST(LoudnessTest, AFullScaleSineNearOneKilohertzReadsThreeUnitsUnderFullScale) {
    // A whole number of cycles in the loop, so that it joins as a loop should.
    EXPECT_NEAR(Loudness::OfLoop(Tone(997, 1)), -3.01f, 0.05f);
    EXPECT_NEAR(Loudness::OfLoop(Tone(997, 0.5f)), -9.03f, 0.05f) << "half the size, 6 dB down";
}

TEST(LoudnessTest, TheWeightingHearsHighNotesMoreAndTheLowestLess) {
    const float middle = Loudness::OfLoop(Tone(1000, 0.5f));
    EXPECT_NEAR(Loudness::OfLoop(Tone(8000, 0.5f)) - middle, 3.7f, 0.5f);
    EXPECT_LT(Loudness::OfLoop(Tone(20, 0.5f)) - middle, -10);
    EXPECT_EQ(Loudness::OfLoop({}), -INFINITY);
}

TEST(LoudnessTest, BandShareFindsEachToneInItsBand) {
    std::vector<float> mix = Tone(500, 0.5f, 2);
    const std::vector<float> high = Tone(2000, 0.5f, 2);
    for (std::size_t index = 0; index < mix.size(); ++index) mix[index] += high[index];
    EXPECT_NEAR(Loudness::BandShare(mix, 250, 1000), 0.5f, 0.01f);
    EXPECT_NEAR(Loudness::BandShare(mix, 1000, 4000), 0.5f, 0.01f);
    EXPECT_LT(Loudness::BandShare(mix, 4000, 20000), 0.001f);
    EXPECT_EQ(Loudness::BandShare(std::vector<float>(100), 250, 1000), 0) << "too short, or silent";
}

// Over a tenth of a second, as the mix's trace takes it: the bands are centred on 63 Hz times a third of an
// octave, so 250 Hz is the seventh and 1 kHz the thirteenth.
TEST(LoudnessTest, ThirdOctavesFindEachToneInItsBand) {
    std::vector<float> mix = Tone(250, 0.5f, 0.1f);
    const std::vector<float> high = Tone(1000, 0.25f, 0.1f);
    for (std::size_t index = 0; index < mix.size(); ++index) mix[index] += high[index];
    const auto bands = Loudness::ThirdOctaves(mix);
    const double total = std::accumulate(bands.begin(), bands.end(), 0.0);
    EXPECT_GT(bands[6] / total, 0.75);
    EXPECT_GT(bands[12] / total, 0.18);
    EXPECT_NEAR(10 * std::log10(bands[6] / bands[12]), 6, 1) << "twice the size, four times the energy";
}

}  // namespace
