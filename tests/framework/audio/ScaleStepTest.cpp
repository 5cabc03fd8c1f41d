#include "framework/audio/ScaleStep.h"

namespace {

/// The pitch spread of the hits' recipe is far wider than a quarter step past the top.
constexpr float WideSpread = 0.3f;

// However long a throw, each hit at its lowest stray stands above the one before at its highest.
TEST(ScaleStepTest, EveryStepOfAClimbIsHigherThanTheOneBeforeWhateverItsJitter) {
    for (int step = 1; step < 80; ++step) {
        const float below =
            ScaleStep::Semitones(step - 1, true) + ScaleStep::Spread(step - 1, WideSpread, true);
        const float here = ScaleStep::Semitones(step, true) - ScaleStep::Spread(step, WideSpread, true);
        EXPECT_GT(here - below, 0.1f) << "step " << step;
    }
}

TEST(ScaleStepTest, AClimbFollowsTheMajorScaleForTwoOctavesThenGoesOnInSmallerSteps) {
    const std::pair<int, float> steps[] = {{0, 0},  {1, 2},   {2, 4},      {3, 5},
                                           {7, 12}, {14, 24}, {17, 25.5f}, {44, 39}};
    for (const auto& [step, semitones] : steps) EXPECT_FLOAT_EQ(ScaleStep::Semitones(step, true), semitones);
    EXPECT_FLOAT_EQ(ScaleStep::Spread(1, WideSpread, true), WideSpread)
        << "a whole tone leaves the jitter be";
}

TEST(ScaleStepTest, AVoiceStaysWithinTwoOctavesAndKeepsItsWholeJitter) {
    EXPECT_FLOAT_EQ(ScaleStep::Semitones(20, false), 24);
    EXPECT_FLOAT_EQ(ScaleStep::Semitones(-3, false), -5);
    EXPECT_FLOAT_EQ(ScaleStep::Semitones(-20, false), -24);
    EXPECT_FLOAT_EQ(ScaleStep::Spread(14, WideSpread, false), WideSpread);
}

}  // namespace
