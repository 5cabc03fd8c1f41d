/*
 * Checks playback through the listener and the making of clips. The playback tests play a constant
 * tone, run the engine and read the listener's last mix, where a single sample tells the gain.
 * Since the length of the clip is known, whether the source still plays tells how far its voice
 * has moved. The clip tests build clips from samples or load them from a wave file, without
 * playing them.
 */
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Errors.h"
#include "platform/storage/Assets.h"
#include "support/EngineTest.h"
#include "support/StoredFiles.h"

namespace {

using AudioTest = EngineTest;
using namespace std::string_literals;

TEST_F(AudioTest, TheListenerScalesAndPausesWhatPlays) {
    auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.clip = std::make_shared<const AudioClip>("tone", std::vector(AudioClip::SampleRate, 0.5f));
    source.Play();
    AudioListener::SetVolume(0.5f);
    RunSeconds(0.5f);
    EXPECT_THAT(AudioListener::Current().LastMix().back(), 0.25f);

    // Half of the 1 s clip is left, and the pause is longer than that. As the voice holds its
    // place, 0.4 s more bring it to 0.9 s, still playing, and another 0.2 s past its end.
    AudioListener::SetPaused(true);
    RunSeconds(2);
    EXPECT_THAT(AudioListener::Current().LastMix(), testing::Each(0.f));

    AudioListener::SetPaused(false);
    RunSeconds(0.4f);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ASoundStartsInTheMixOfItsOwnFrame) {
    // Lets the listener run before the sound starts, so that the sound joins a mix already going.
    RunSeconds(0.1f);
    auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.clip = std::make_shared<const AudioClip>("tone", std::vector(AudioClip::SampleRate, 0.5f));
    source.layer = AudioLayer::Interface;
    source.Play();
    RunFrames();
    // The limiter looks 64 samples ahead.
    EXPECT_EQ(AudioListener::Current().LastMix()[100], 0.5f);
}

TEST_F(AudioTest, InTheBackgroundEvenTheInterfaceHoldsItsPlace) {
    auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.clip = std::make_shared<const AudioClip>("tone", std::vector(AudioClip::SampleRate / 2, 0.5f));
    source.layer = AudioLayer::Interface;
    source.Play();
    RunSeconds(0.25f);

    // A second is more than the 0.25 s left of this clip. Held in its place, the voice is still
    // heard at 0.45 s and ends within the 0.1 s after that.
    AudioListener::SetInBackground(true);
    RunSeconds(1);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(AudioListener::Current().LastMix(), testing::Each(0.f));

    AudioListener::SetInBackground(false);
    RunSeconds(0.2f);
    EXPECT_EQ(AudioListener::Current().LastMix().back(), 0.5f);
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, UnheardTheVoicesMoveOnWithoutAMix) {
    auto& source = SceneObject::Create("Sound").AddComponent<AudioSource>();
    source.clip = std::make_shared<const AudioClip>("tone", std::vector(AudioClip::SampleRate, 0.5f));
    source.Play();
    AudioListener::SetListened(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(AudioListener::Current().LastMix().empty());
    EXPECT_TRUE(source.IsPlaying());

    AudioListener::SetListened(true);
    // The 0.5 s unheard count, so this leads to 0.9 s and the next 0.2 s past the end. A voice
    // that had waited would stand at 0.6 s by then and still play.
    RunSeconds(0.4f);
    EXPECT_EQ(AudioListener::Current().LastMix().back(), 0.5f);
    RunSeconds(0.2f);
    EXPECT_FALSE(source.IsPlaying()) << "it went on while unheard";
}

TEST(AudioClipTest, StoresEachSampleAtTheNearestStepWithinFullScale) {
    constexpr float Step = 1 / AudioClip::FullScale;
    const std::vector<float> given{0,           1,           -1,           2,    -3,
                                   0.4f * Step, 0.6f * Step, -0.6f * Step, 0.5f, std::nanf("")};
    const AudioClip clip("levels", given);
    // Full scale is 32768, so -1 fits exactly while 1 and anything above stop at 32767. Parts of a
    // step go to the nearest, 0.4 to 0 and 0.6 to 1, and not a number becomes silence.
    EXPECT_THAT(clip.samples, testing::ElementsAre(0, 32767, -32768, 32767, -32768, 0, 1, -1, 16384, 0));
    EXPECT_EQ(clip.At(2), -1.f);
    EXPECT_EQ(clip.At(8), 0.5f);

    // The factor 0.999 keeps the peaks near 32735, below the top step, so that clipping adds
    // nothing to the half step of rounding allowed.
    std::vector<float> sweep(2001);
    for (std::size_t index = 0; index < sweep.size(); ++index)
        sweep[index] = std::sin(static_cast<float>(index) * 0.01f) * 0.999f;
    const std::vector<float> read = AudioClip("sweep", sweep).Floats();
    ASSERT_EQ(read.size(), sweep.size());
    for (std::size_t index = 0; index < sweep.size(); ++index)
        ASSERT_NEAR(read[index], sweep[index], Step / 2) << index;
}

TEST(AudioClipTest, KnowsWhenItsLoudestTenthOfASecondEnds) {
    constexpr std::size_t Second = AudioClip::SampleRate;
    // A soft hum, a loud chord from 0.4 s to 0.5 s, and a long soft tail.
    std::vector<float> fanfare(Second, 0.05f);
    // Multiplying comes first because 4 / 10 in whole numbers is 0.
    std::fill(fanfare.begin() + Second * 4 / 10, fanfare.begin() + Second / 2, 0.5f);
    EXPECT_NEAR(AudioClip("fanfare", fanfare).loudestEnds, 0.5f, 0.011f);

    EXPECT_NEAR(AudioClip("steady", std::vector<float>(Second, 0.3f)).loudestEnds, 0.1f, 0.011f)
        << "the first of equals";
    EXPECT_NEAR(AudioClip("click", std::vector<float>(Second / 50, 0.3f)).loudestEnds, 0.02f, 1e-4f)
        << "never past its end";
    // With no loudest part, the answer is 0 and not the end of the first tenth.
    EXPECT_EQ(AudioClip("silence", std::vector<float>(Second)).loudestEnds, 0);
}

TEST_F(AudioTest, ClipsLoadFromWaveFiles) {
    // 8-bit mono at 44100 Hz: silence, then the lowest level.
    const std::string wave =
        "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x44\xAC\0\0\1\0\x08\0data\2\0\0\0\x80\0"s;
    std::filesystem::create_directory(dataFolder.Path() / "audio");
    // The s suffix keeps the zero bytes in the text; a string made from a plain literal would end
    // at the first of them.
    WriteFile(dataFolder.Path() / "audio/click.wav", wave);
    const Assets::FolderOverride assets(dataFolder.Path());

    EXPECT_THAT(AudioClip::Load("click")->Floats(), testing::ElementsAre(0, -1));
    EXPECT_THROW(AudioClip::Load("absent"), AssetError);
}

}  // namespace
