/*
 * Tries sound recipes, note text and sample counts on both sides of what they may ask for. Bad
 * recipes go as JSON text through the parser into a `SoundRecipe`, and the error that comes back
 * has to name the file, the key and the reason. Note text and counts are handed straight to the
 * functions that check them. One extreme but allowed recipe is rendered in full, to show that what
 * passes the checks also gives usable samples.
 */
#include <cmath>
#include <limits>

#include "platform/audio/AudioClip.h"
#include "platform/audio/synth/RecipeLimits.h"
#include "platform/audio/synth/SoundRecipe.h"
#include "platform/core/Errors.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

struct Hostile {
    std::string recipe;
    std::string complaint;  ///< After the file's name, the key and why.
};

/// A score of one bar at 120 beats a minute, with one instrument, "bell", and one track of `notes`.
std::string ScoreWith(const std::string& numbers, const std::string& notes = "A4") {
    // `numbers` is spliced in before another key, so unless empty it must end in a comma. The
    // tempo case gives "tempo" a second time and counts on the later value being the one read.
    return R"({"score": {"tempo": 120, "bars": 1, )" + numbers +
           R"("instruments": {"bell": [{"pitch": 1, "length": 0.5}]}, "tracks": [{"instrument": "bell", "notes": ")" +
           notes + R"("}]}})";
}

std::string Parts(const std::string& part, int count = 1) {
    std::string parts = part;
    for (int index = 1; index < count; ++index) parts += ", " + part;
    return R"({"parts": [)" + parts + "]}";
}

TEST(RecipeLimitsTest, ANumberNoRealSoundReachesIsRefusedWithItsFileAndKey) {
    // In some cases each number is fine alone and only the sum is too much: 1 second of sound
    // starting at 2, with five repeats 2 seconds apart, ends at 2 + 4 * 2 + 1 = 11 seconds, past
    // the 10 allowed.
    const Hostile cases[] = {
        {Parts(R"({"pitch": 1e9})"), "\"parts[0].pitch\" must lie between 0.05 and 20000"},
        {Parts(R"({"pitch": [-5, 440]})"), "\"parts[0].pitch[0]\" must lie between"},
        {Parts(R"({"length": 1e30})"), "\"parts[0].length\" must lie between 0 and 10"},
        {Parts(R"({"length": 1e300})"), "\"parts[0].length\" must lie between"},
        {Parts(R"({"length": 0.2, "attack": -1})"), "\"parts[0].attack\" must lie between"},
        {Parts(R"({"length": 0.2, "decay": 0})"), "\"parts[0].decay\" must lie between"},
        {Parts(R"({"length": 0.2, "repeat": {"count": 2000000000}})"), "\"parts[0].repeat.count\" must lie"},
        {Parts(R"({"length": 0.2, "repeat": {"count": 5, "levelStep": 1e30}})"),
         "\"parts[0].repeat.levelStep\""},
        {Parts(R"({"length": 1, "start": 2, "repeat": {"count": 5, "every": 2}})"),
         "\"parts[0].length\" with the start and the repeats, lasts past 10 seconds"},
        {Parts(R"({"length": 0.2, "vibrato": [1e6, 2]})"), "\"parts[0].vibrato[0]\" must lie between"},
        {Parts(R"({"length": 0.2, "vibrato": [5]})"), "\"parts[0].vibrato\" must hold 2 to 2 items"},
        {Parts(R"({"length": 0.2, "filter": {"type": "lowpass", "cutoff": [100, 1e7]}})"),
         "\"parts[0].filter.cutoff[1]\" must lie between"},
        {Parts(R"({"length": 0.2, "filter": {"type": "lowpass", "q": 0}})"),
         "\"parts[0].filter.q\" must lie"},
        {Parts(R"({"length": 0.2, "partials": []})"), "\"parts[0].partials\" must hold 1 to 16 items"},
        {Parts(R"({"length": 0.2})", 65), "\"parts\" must hold 1 to 64 items"},
        {Parts(
             R"({"length": 9.9, "partials": [[1, 1], [2, 1], [3, 1], [4, 1], [5, 1], [6, 1], [7, 1], [8, 1]]})",
             64),
         "\"parts\" ask for more sound than a clip can be made of in time"},
        {R"({"parts": []})", "\"parts\" must hold 1 to 64 items"},
        {ScoreWith(R"("tempo": 0.001, )"), "\"score.tempo\" must lie between 20 and 400"},
        {ScoreWith(R"("beatsPerBar": 0, )"), "\"score.beatsPerBar\" must lie between"},
        {R"({"score": {"tempo": 20, "bars": 1000, "instruments": {}, "tracks": []}})",
         "\"score.bars\" make a loop longer than 300 seconds"},
        {ScoreWith("", "C4/nan"), "\"score.tracks[0].notes\" C4/nan needs a number from"},
        {ScoreWith("", "C4/1e40"), "\"score.tracks[0].notes\" C4/1e40 needs a number from"},
        {ScoreWith("", "C4:inf"), "\"score.tracks[0].notes\" C4:inf needs a number from"},
        {ScoreWith("", "C4/0.001"), "needs a number from 0.015625 to 64 after '/'"},
        {ScoreWith("", "C4+E4+G4+C5+E5+G5+C6+E6+G6"), "a chord joins at most 8 notes"},
    };
    for (const auto& [recipe, complaint] : cases) {
        try {
            static_cast<void>(JsonNode::Parse(recipe, "assets/audio/Hostile.json").As<SoundRecipe>());
            // This does not end the test, so the remaining cases still run. An exception of
            // another type than `AssetError` is not caught here and fails the test.
            ADD_FAILURE() << "accepted " << recipe;
        } catch (const AssetError& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr("assets/audio/Hostile.json: "), HasSubstr(complaint)))
                << recipe;
        }
    }
}

// The space after the last token too lets two results be joined without their tokens running
// together.
std::string Repeated(const std::string& token, int count) {
    std::string text;
    for (int time = 0; time < count; ++time) text += token + ' ';
    return text;
}

TEST(RecipeLimitsTest, ATrackOfTooManyNotesOrBeatsIsRefusedBeforeItIsMade) {
    // The 4096 notes last 81.92 beats and the 62 rests 3968, so both totals pass, and rests do not
    // count as notes. Below, 4097 notes fail by number alone, at under 82 beats, and 65 rests by
    // their 4160 beats.
    EXPECT_NO_THROW(Score::ReadTrack(Repeated("C4/0.02", 4096) + Repeated("r/64", 62)));
    EXPECT_THROW(Score::ReadTrack(Repeated("C4/0.02", 4097)), std::invalid_argument);
    EXPECT_THROW(Score::ReadTrack(Repeated("r/64", 65)), std::invalid_argument);
}

TEST(RecipeLimitsTest, ARecipeAtItsLimitsIsMadeToItsLength) {
    const std::string recipe =
        Parts(R"({"wave": "pluck", "pitch": [0.05, 20000], "length": 2, "start": 0.5, "decay": 10,
                  "repeat": {"count": 100, "every": 0.075, "pitchStep": -12, "levelStep": 2, "spread": 24}})");
    const SoundRecipe made = JsonNode::Parse(recipe, "assets/audio/Edge.json").As<SoundRecipe>();
    const std::vector<float> samples = made.Render();
    // A hundred soundings have 99 gaps between them: the last starts at 7.925 seconds and ends at
    // 9.925, just inside the 10 allowed.
    const float end = 0.5f + 99 * 0.075f + 2;
    EXPECT_EQ(samples.size(), static_cast<std::size_t>(std::ceil(end * AudioClip::SampleRate)));
    float loudest = 0;
    for (const float sample : samples) {
        // Checked before the maximum is taken, since `std::max(loudest, NaN)` returns `loudest`
        // and would hide the bad sample.
        ASSERT_TRUE(std::isfinite(sample));
        loudest = std::max(loudest, std::fabs(sample));
    }
    EXPECT_FLOAT_EQ(loudest, SoundRecipe::Peak);
}

TEST(RecipeLimitsTest, ACountBeyondAnyClipMakesNoBuffer) {
    constexpr double Infinite = std::numeric_limits<double>::infinity();
    constexpr double Longest = 310.0 * AudioClip::SampleRate;
    // NaN compares false with any number, so a plain "greater than" check would let it through,
    // and converting it, a negative or a huge double to an integer size is undefined.
    for (const double count : {std::nan(""), Infinite, -Infinite, -1.0, 1e30, Longest + 1})
        EXPECT_THROW(RecipeLimits::Samples(count), std::length_error) << count;
    EXPECT_EQ(RecipeLimits::Samples(0), 0u);
    EXPECT_EQ(RecipeLimits::Samples(Longest), static_cast<std::size_t>(Longest));
}

}  // namespace
