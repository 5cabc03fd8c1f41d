/*
 * Checks the markup that the log helpers build and that their message calls leave the platform's
 * message log empty.
 */
#include <gtest/gtest.h>

#include "foundation/levels/LevelFunnelData.h"
#include "foundation/log/Log.h"
#include "platform/core/MessageLog.h"

using namespace Varnook;

TEST(VarnookLog, NestsTheColourInsideTheStyle) {
    EXPECT_EQ(Log::StrStyled(Log::StrColored("hit", Colors::yellow), Style::Bold),
              "<b><color=yellow>hit</color></b>");
    EXPECT_EQ(Log::StrStyled(Log::StrColored("hit", Colors::original), Style::Normal), "hit");
    // A colour without a name is written as its number, whereas an unknown style replaces the
    // whole text with an error string.
    EXPECT_EQ(Log::StrColored("hit", Colors{40}), "<color=40>hit</color>");
    EXPECT_EQ(Log::StrStyled("hit", Style{3}), "Style Error");
}

TEST(VarnookLog, WritesNothingAndRefusesOnlyAMissingMessage) {
    // The capture has to exist before the calls, or its empty lists would prove nothing.
    const MessageLog::Capture log;
    Log::Message("text");
    Log::WarningMessage(LevelFunnelData{});
    Log::ErrorMessage(std::optional(3));
    EXPECT_TRUE(log.messages.empty() && log.errors.empty());
    EXPECT_THROW(Log::Message(static_cast<const char*>(nullptr)), NullReferenceError);
}
