/*
 * Reads tracks from note text, checking beats, pitches and levels as well as refusals, then
 * renders a small score built by hand to see that its loop closes on itself.
 */
#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/Score.h"

namespace {

TEST(ScoreTest, NotesChordsHitsAndRestsTakeTheirBeats) {
    // The chord takes beats 0 to 2, the rest 2 to 3, the hit 3 to 3.5 and A4 3.5 to 4.5. The bar
    // line takes no time.
    const Score::Track track = Score::ReadTrack("C4+E4/2 r x/0.5:0.4 | A4");
    EXPECT_EQ(track.beats, 4.5f);
    ASSERT_EQ(track.notes.size(), 3u);
    EXPECT_EQ(track.notes[0].pitches.size(), 2u);
    EXPECT_NEAR(track.notes[0].pitches[0], 261.63f, 0.01f);
    EXPECT_EQ(track.notes[1].beat, 3);
    EXPECT_EQ(track.notes[1].pitches, std::vector{1.f}) << "a hit at the instrument's own pitch";
    EXPECT_EQ(track.notes[1].level, 0.4f);
    EXPECT_EQ(track.notes[2].beat, 3.5f);
    EXPECT_EQ(track.notes[2].pitches, std::vector{440.f});
}

TEST(ScoreTest, ANoteItCannotReadIsRefused) {
    for (const char* notes : {"H4", "C", "C#", "C10", "C4/0", "C4/two", "C4:-1", "C4+"})
        EXPECT_THROW(Score::ReadTrack(notes), std::invalid_argument) << notes;
}

TEST(ScoreTest, ALoopIsExactlyItsBarsLongAndItsTailRunsIntoItsStart) {
    Score score;
    score.tempo = 120;
    score.bars = 1;
    SynthPart bell;
    bell.pitchFrom = bell.pitchTo = 1;
    bell.length = 1;
    bell.decay = 0.5f;
    score.instruments["bell"] = {bell};
    // At 120 a minute a beat is half a second, so A4 starts at 1.5 seconds and, 1 second long,
    // runs 0.5 seconds past the loop's end at 2.
    score.tracks.push_back(Score::ReadTrack("r/3 A4"));
    score.tracks.back().instrument = "bell";

    const std::vector<float> loop = score.RenderLoop();
    ASSERT_EQ(loop.size(), 2u * AudioClip::SampleRate);
    EXPECT_GT(std::fabs(loop[AudioClip::SampleRate / 4]), 0) << "the last beat's note sounds on at the start";
    EXPECT_EQ(loop[AudioClip::SampleRate], 0) << "and has ended by the middle";
}

}  // namespace
