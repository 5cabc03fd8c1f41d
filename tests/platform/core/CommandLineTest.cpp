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
        for (std::string& word : words) arguments.push_back(word.data());
        return ParseCommandLine(app, static_cast<int>(arguments.size()), arguments.data());
    }

    CLI::App app{"Counts things.", "program"};
    int count = 0;
    void SetUp() override { app.add_option("--count", count, "How many")->check(CLI::PositiveNumber); }
};

TEST_F(CommandLine, ReadsTheOptions) {
    EXPECT_TRUE(Parse({"--count", "3"}));
    EXPECT_EQ(count, 3);
}

TEST_F(CommandLine, PrintsTheHelpAndAsksToStop) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(Parse({"--help"}));
    EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("--count"));
}

TEST_F(CommandLine, ThrowsOnAMistakeAndPointsToTheHelp) {
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--count", "0"}, {"--size", "3"}, {"--count"}}) {
        try {
            Parse(words);
            ADD_FAILURE() << words.front() << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr("(see --help)"));
        }
    }
}

}  // namespace
