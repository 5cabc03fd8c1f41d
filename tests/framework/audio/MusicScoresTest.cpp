#include "foundation/enums/EnumExt.h"
#include "framework/audio/SoundCue.h"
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

/// A note as a bar holds it: which track plays it, and where in the bar.
struct BarNote {
    std::size_t track = 0;
    float beat = 0;
    std::vector<float> pitches;
    float level = 1;
    bool operator==(const BarNote&) const = default;
};

/// As the player hears it: the clip at its cue's level.
float HeardLoudness(AudioType type) {
    SoundCue& cue = SoundCue::Of(type);
    return Loudness::OfLoop(cue.Clip()->Floats()) + 20 * std::log10(cue.level);
}

TEST(MusicScoresTest, ThePlayLoopRunsMoreThanFortyFiveSecondsAndNoBarComesBackTheSame) {
    const Score score = ScoreOf("PlayMusic");
    EXPECT_GE(score.Seconds(), 45);
    // Every note starts at a chance phase: bars are told apart by what they play, not by their samples.
    std::vector<std::vector<BarNote>> bars(static_cast<std::size_t>(score.bars));
    for (std::size_t track = 0; track < score.tracks.size(); ++track) {
        for (float round = 0; round < score.Beats(); round += score.tracks[track].beats) {
            for (const Score::Note& note : score.tracks[track].notes) {
                const float beat = round + note.beat;
                if (beat >= score.Beats()) break;
                const auto bar = static_cast<std::size_t>(beat / static_cast<float>(score.beatsPerBar));
                bars[bar].push_back(
                    {track, beat - static_cast<float>(bar * score.beatsPerBar), note.pitches, note.level});
            }
        }
    }
    for (std::size_t first = 0; first < bars.size(); ++first)
        for (std::size_t second = first + 1; second < bars.size(); ++second)
            EXPECT_NE(bars[first], bars[second]) << "bars " << first + 1 << " and " << second + 1;
}

TEST(MusicScoresTest, ThePlayLoopLeavesTheEffectsBandFreeAndStillSoundsOnAPhone) {
    const std::vector<float> loop = SoundCue::Of(AudioType::PlayMusic).Clip()->Floats();
    EXPECT_LT(Loudness::BandShare(loop, 250, 1000), 0.1f) << "where a hit, a coin and a button sound";
    EXPECT_GT(Loudness::BandShare(loop, 300, AudioClip::SampleRate / 2.f), 0.4f)
        << "what a phone's small speaker gives";
}

// A note of the marimba or the bass is a little shorter than its beat, so a moment that no other track fills
// falls silent, and is heard as a drop-out just before the next onset. Between its notes the play loop is at
// its quietest 38 dB under its level.
TEST(MusicScoresTest, NeitherLoopFallsSilentBetweenItsNotes) {
    constexpr float MostFall = 45;  // Decibels.
    const std::size_t step = AudioClip::SampleRate / 100;
    for (const AudioType type : {AudioType::PlayMusic, AudioType::TitleMusic}) {
        const std::vector<float> loop = SoundCue::Of(type).Clip()->Floats();
        const float level = RootMeanSquare(loop);
        for (std::size_t start = 0; start + step <= loop.size(); start += step / 2) {
            const float stepLevel = RootMeanSquare(std::span(loop).subspan(start, step));
            if (stepLevel < level * std::pow(10.f, -MostFall / 20)) {
                ADD_FAILURE() << Varnook::EnumExt::ToString(type) << " falls silent at "
                              << static_cast<float>(start) / AudioClip::SampleRate << " s";
                break;
            }
        }
    }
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
