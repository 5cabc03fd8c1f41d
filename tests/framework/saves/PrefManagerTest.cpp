/*
 * Pins down how PrefManager turns stored preferences into game values: defaults, limits, the
 * merging of an older money key and the rejection of impossible numbers. The tests plant values
 * through Preferences or straight into prefs.json, then read them through the getters. Restarting
 * the engine shows what lasts beyond one session. A short test of PrefsPair at the end covers how
 * a value's type is named and coloured.
 */
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/saves/PrefsPair.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/StoredFiles.h"

namespace {

using PrefManagerTest = EngineTest;

TEST_F(PrefManagerTest, AFreshInstallHasItsDefaults) {
    EXPECT_EQ(PrefManager::GetLevel(), 1);
    EXPECT_EQ(PrefManager::GetMoney(), 0);
    EXPECT_EQ(PrefManager::GetBaseHealth(), 100);
    EXPECT_TRUE(PrefManager::GetSound() && PrefManager::GetMusic() && PrefManager::GetVibration());
    EXPECT_TRUE(PrefManager::AddFirstMoney() && PrefManager::CanOffer() && PrefManager::CanActivateChest());
    EXPECT_FALSE(PrefManager::GetInterActivated() || PrefManager::IsByPass());
}

TEST_F(PrefManagerTest, LegacyMoneyIsFoldedInOnce) {
    Preferences::SetInt("Money", 250);
    Preferences::SetFloat("Money_Float", 10.5f);
    // The whole number and the float are added: 250 + 10.5 = 260.5.
    EXPECT_EQ(PrefManager::GetMoney(), 260.5f);
    RestartEngine();
    // The old key must be gone after the merge; if it stayed, this second session would add 250
    // again and read 510.5.
    EXPECT_EQ(PrefManager::GetMoney(), 260.5f);
    EXPECT_FALSE(Preferences::HasKey("Money"));
}

TEST_F(PrefManagerTest, HandlersSeeABalanceThatStopsAtZero) {
    EventOwner owner;
    std::vector<float> seen;
    // The handler reads the balance itself, so the new amount has to be in place before the event
    // is raised.
    ActionManager::OnMoneyChanged.Attach(&owner, [&] { seen.push_back(PrefManager::GetMoney()); });
    PrefManager::ChangeMoney(30);
    PrefManager::ChangeMoney(-50);
    // 30 - 50 would be -20, but the balance stops at 0 and handlers are still told.
    EXPECT_THAT(seen, testing::ElementsAre(30, 0));

    // This bypasses ChangeMoney, so the getter must apply the lower limit as well.
    Preferences::SetFloat("Money_Float", -5);
    EXPECT_EQ(PrefManager::GetMoney(), 0);
}

TEST_F(PrefManagerTest, TheLevelNeverFallsBelowOneOrWrapsAround) {
    Preferences::SetInt("Level", -4);
    EXPECT_EQ(PrefManager::GetLevel(), 1);
    PrefManager::DecrementLevel();
    // The decrement starts from the corrected level 1, not from -4, and stores 1.
    EXPECT_EQ(Preferences::GetInt("Level"), 1);

    PrefManager::SetLevel(std::numeric_limits<int>::max());
    // Adding one to the greatest int would overflow, which is undefined behaviour in C++, so the
    // level has to stay put.
    PrefManager::IncrementLevel();
    EXPECT_EQ(PrefManager::GetLevel(), std::numeric_limits<int>::max());
}

// Runs each stored number through a fresh engine. Rejected ones give the default, are logged once
// and vanish from the file; accepted ones stay as they are.
TEST_F(PrefManagerTest, AStoredFillOrHealthThatPlayCannotLeaveGivesItsDefaultAndIsSaidOnce) {
    const struct {
        const char* key;
        const char* stored;
        float (*read)();
        float expected;
    } cases[]{{"Experience", "1e30", PrefManager::GetExperience, 0},
              {"Experience", "-1e30", PrefManager::GetExperience, 0},
              {"Experience", "2.4", PrefManager::GetExperience, 2.4f},
              {"BaseHealth", "3e38", PrefManager::GetBaseHealth, 100},
              {"BaseHealth", "-5", PrefManager::GetBaseHealth, 100},
              {"BaseHealth", "40", PrefManager::GetBaseHealth, 40}};
    for (const auto& [key, stored, read, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", key, stored));
        // A case counts as rejected when the getter should not return what was stored: 1e30
        // against 0 is, 2.4 against 2.4 is not. 3e38 still fits a float, so stof does not throw.
        const bool rejected = std::stof(stored) != expected;
        // Doubled braces are literal ones in a format string, so this writes, for example,
        // {"BaseHealth": 40}.
        WriteFile(dataFolder.Path() / "prefs.json", fmt::format(R"({{"{}": {}}})", key, stored));
        RestartEngine();
        EXPECT_EQ(read(), expected);
        // The second read must give the same value without a second log message.
        EXPECT_EQ(read(), expected);
        if (rejected) {
            EXPECT_THAT(log.messages, testing::ElementsAre(testing::HasSubstr(key)));
        } else {
            EXPECT_THAT(log.messages, testing::IsEmpty());
        }
        log.messages.clear();

        Preferences::Flush();  // What play cannot take is not written back.
        EXPECT_EQ(ReadFile(dataFolder.Path() / "prefs.json").find(key) == std::string::npos, rejected);
    }
}

TEST_F(PrefManagerTest, FlagsNeedExactlyOneButSwitchesKeepTheirNumber) {
    Preferences::SetInt("CanActivateChest", 2);
    Preferences::SetInt("Sound", 2);
    // A stored 2 is not a set flag, whereas the sound switch below hands the 2 back unchanged.
    EXPECT_FALSE(PrefManager::CanActivateChest());
    EXPECT_EQ(PrefManager::GetSound(), 2);
}

TEST(PrefsPairTest, NamesAndColoursTheTypeOfItsValue) {
    EXPECT_EQ((PrefsPair{"Money", 1.f}.SimpleTypeString()), "float");
    EXPECT_EQ((PrefsPair{"Money", 1.f}.TypeColor()), Color::Hex(0xFF00FF));
    // 1.0 is a double, not a float, so it gets an empty type name and the other colour.
    EXPECT_EQ((PrefsPair{"Other", 1.0}.SimpleTypeString()), "");
    EXPECT_EQ((PrefsPair{"Other", 1.0}.TypeColor()), Color::Hex(0x00FFFF));
}

}  // namespace
