/*
 * Feeds lists of words through ParseCommandLine into an app with a whole-number and a fractional
 * option, and checks the values, the help text and the messages of mistakes. Parse builds the
 * argument array and passes on the result; Refusal wraps it and turns a thrown error into its
 * message. Asking for help gives a plain false, whereas a mistake is an exception.
 */
#include <CLI/CLI.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/CommandLine.h"

namespace {

using testing::HasSubstr;

/// A program with one numeric option, as the programs declare theirs.
struct CommandLine : testing::Test {
    bool Parse(std::vector<std::string> words) {
        words.insert(words.begin(), "program");
        std::vector<char*> arguments;
        // The pointers lead into the strings of words, so the program name has to go in first: a
        // later insertion could move the strings and leave the pointers dangling.
        for (std::string& word : words) arguments.push_back(word.data());
        return ParseCommandLine(app, static_cast<int>(arguments.size()), arguments.data());
    }

    CLI::App app{"Counts things.", "program"};
    int count = 0;
    double share = 0;
    void SetUp() override {
        app.add_option("--count", count, "How many")->check(NumberFrom(1, 500));
        app.add_option("--share", share, "How much")->check(NumberFrom(0.5, 2.0));
    }

    /// The message of the mistake, or none when the words were taken.
    std::optional<std::string> Refusal(std::vector<std::string> words) {
        try {
            Parse(std::move(words));
            // Parse's result is dropped, so a request for help also counts as no mistake.
            return std::nullopt;
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    }
};

TEST_F(CommandLine, ReadsTheOptions) {
    EXPECT_TRUE(Parse({"--count", "500", "--share", "5e-1"}));
    EXPECT_EQ(count, 500);
    EXPECT_EQ(share, 0.5);
}

TEST_F(CommandLine, RefusesANumberOutsideItsRangeWithTheRangeInPlainFigures) {
    for (const std::string count : {"0", "-1", "501", "99999999999", "1e2", "3.5", "3x", "", "nan", "inf"})
        EXPECT_EQ(Refusal({"--count", count}),
                  "--count: needs a number from 1 to 500, not '" + count + "' (see --help).");
    // NaN compares false with both bounds, so a test for too small or too large alone would let it
    // pass.
    for (const std::string share : {"nan", "-nan", "inf", "-inf", "0.49", "1e308", "1e-400"})
        EXPECT_EQ(Refusal({"--share", share}),
                  "--share: needs a number from 0.5 to 2, not '" + share + "' (see --help).");
}

TEST_F(CommandLine, PrintsTheHelpAndAsksToStop) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Parse({"--help"}));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("--count"));
}

TEST_F(CommandLine, ThrowsOnAMistakeAndPointsToTheHelp) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--count", "0"}, {"--size", "3"}, {"--count"}}) {
        const auto refusal = Refusal(words);
        ASSERT_TRUE(refusal) << words.front() << " was accepted";
        EXPECT_THAT(*refusal, HasSubstr("(see --help)"));
    }
}

}  // namespace
