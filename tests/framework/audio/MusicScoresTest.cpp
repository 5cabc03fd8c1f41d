#include "framework/audio/SoundCue.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Loudness.h"
#include "platform/audio/synth/Score.h"
#include "platform/storage/Assets.h"

namespace {

Score ScoreOf(const std::string& name) {
    return Score::FromJson(Assets::Load("audio/" + name)["score"]);
}

float RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += static_cast<double>(sample) * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

/// As the player hears it: the clip at its cue's level.
float HeardLoudness(AudioType type) {
    SoundCue& cue = SoundCue::Of(type);
    return Loudness::OfLoop(cue.Clip()->samples) + 20 * std::log10(cue.level);
}

TEST(MusicScoresTest, ThePlayLoopRunsMoreThanFortyFiveSecondsBeforeItRepeats) {
    const Score score = ScoreOf("PlayMusic");
    EXPECT_GE(score.Seconds(), 45);
    const std::vector<float>& loop = SoundCue::Of(AudioType::PlayMusic).Clip()->samples;
    const std::size_t bar = loop.size() / static_cast<std::size_t>(score.bars);
    const float level = RootMeanSquare(loop);
    // Against itself a whole number of bars later: a loop that repeated sooner would match somewhere.
    for (int bars = 1; bars < score.bars; ++bars) {
        std::vector<float> difference(loop.size());
        for (std::size_t index = 0; index < loop.size(); ++index)
            difference[index] =
                loop[index] - loop[(index + static_cast<std::size_t>(bars) * bar) % loop.size()];
        EXPECT_GT(RootMeanSquare(difference), 0.3f * level) << "the same " << bars << " bars later";
    }
}

TEST(MusicScoresTest, ThePlayLoopLeavesTheEffectsBandFreeAndStillSoundsOnAPhone) {
    const std::vector<float>& loop = SoundCue::Of(AudioType::PlayMusic).Clip()->samples;
    EXPECT_LT(Loudness::BandShare(loop, 250, 1000), 0.1f) << "where a hit, a coin and a button sound";
    EXPECT_GT(Loudness::BandShare(loop, 300, AudioClip::SampleRate / 2.f), 0.4f)
        << "what a phone's small speaker gives";
}

TEST(MusicScoresTest, TheCalmTitleLoopIsQuieterThanThePlayLoop) {
    EXPECT_LT(HeardLoudness(AudioType::TitleMusic), HeardLoudness(AudioType::PlayMusic) - 1);
}

TEST(MusicScoresTest, TheTitlePadHoldsOnAcrossEveryBarLine) {
    Score score = ScoreOf("TitleMusic");
    std::erase_if(score.tracks, [](const Score::Track& track) { return track.instrument != "pad"; });
    ASSERT_EQ(score.tracks.size(), 1u);
    const std::vector<float> pad = score.RenderLoop();
    const float level = RootMeanSquare(pad);
    // In 20 ms steps: a chord that stopped before the next left a hole of near silence.
    const std::size_t step = AudioClip::SampleRate / 50;
    float quietest = level;
    std::size_t where = 0;
    for (std::size_t start = 0; start + step <= pad.size(); start += step) {
        const float stepLevel = RootMeanSquare(std::span(pad).subspan(start, step));
        if (stepLevel < quietest) quietest = stepLevel, where = start;
    }
    EXPECT_GT(quietest, 0.25f * level) << "at " << static_cast<float>(where) / AudioClip::SampleRate << " s";
}

}  // namespace
