#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/saves/PrefsPair.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"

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
    EXPECT_EQ(PrefManager::GetMoney(), 260.5f);
    RestartEngine();
    EXPECT_EQ(PrefManager::GetMoney(), 260.5f);
    EXPECT_FALSE(Preferences::HasKey("Money"));
}

TEST_F(PrefManagerTest, HandlersSeeABalanceThatStopsAtZero) {
    EventOwner owner;
    std::vector<float> seen;
    ActionManager::OnMoneyChanged.Attach(&owner, [&] { seen.push_back(PrefManager::GetMoney()); });
    PrefManager::ChangeMoney(30);
    PrefManager::ChangeMoney(-50);
    EXPECT_THAT(seen, testing::ElementsAre(30, 0));

    Preferences::SetFloat("Money_Float", -5);
    EXPECT_EQ(PrefManager::GetMoney(), 0);
}

TEST_F(PrefManagerTest, TheLevelNeverFallsBelowOneOrWrapsAround) {
    Preferences::SetInt("Level", -4);
    EXPECT_EQ(PrefManager::GetLevel(), 1);
    PrefManager::DecrementLevel();
    EXPECT_EQ(Preferences::GetInt("Level"), 1);

    PrefManager::SetLevel(std::numeric_limits<int>::max());
    PrefManager::IncrementLevel();
    EXPECT_EQ(PrefManager::GetLevel(), std::numeric_limits<int>::max());
}

TEST_F(PrefManagerTest, FlagsNeedExactlyOneButSwitchesKeepTheirNumber) {
    Preferences::SetInt("CanActivateChest", 2);
    Preferences::SetInt("Sound", 2);
    EXPECT_FALSE(PrefManager::CanActivateChest());
    EXPECT_EQ(PrefManager::GetSound(), 2);
}

TEST(PrefsPairTest, NamesAndColoursTheTypeOfItsValue) {
    EXPECT_EQ((PrefsPair{"Money", 1.f}.SimpleTypeString()), "float");
    EXPECT_EQ((PrefsPair{"Money", 1.f}.TypeColor()), Color::Hex(0xFF00FF));
    EXPECT_EQ((PrefsPair{"Other", 1.0}.SimpleTypeString()), "");
    EXPECT_EQ((PrefsPair{"Other", 1.0}.TypeColor()), Color::Hex(0x00FFFF));
}

}  // namespace
