/*
 * Checks how RemoteManager turns remote settings into values for the game. It keeps what it has
 * read until Init runs or a wave has loaded, so the tests set RemoteConfig and the saved progress
 * first and read again afterwards. Two lists mark the border between values that are refused, with
 * a message and a default, and values that pass through unchanged.
 */
#include "framework/hub/ActionManager.h"
#include "framework/remote/RemoteManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/services/RemoteConfig.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RemoteManagerTest : public EngineTest {
protected:
    // Runs Init again on the shared instance, so a reference taken earlier sees the new values
    // too.
    static RemoteManager& Reread() {
        RemoteManager::Instance().Init();
        return RemoteManager::Instance();
    }
};

TEST_F(RemoteManagerTest, ValuesAreReadAgainWhenAWaveHasLoaded) {
    const RemoteManager& remote = RemoteManager::Instance();
    RunFrames();
    RemoteConfig::Set("fever_activation_count", 0);
    // Still the value read earlier: a new setting must not show before the next wave. Once read,
    // the 0 comes out as 2.
    EXPECT_EQ(remote.FeverActivationCount(), 7);
    ActionManager::OnWaveLoaded.Raise();
    EXPECT_EQ(remote.FeverActivationCount(), 2);
}

TEST_F(RemoteManagerTest, ProgressOverridesTheInterstitialSwitch) {
    // On level 1 the answer is no, even with both switches on. On level 2 either the remote switch
    // or the saved activation is enough, as the second and fourth rows show.
    const struct {
        int level;
        bool remote, activated, expected;
    } cases[]{
        {1, true, true, false}, {2, true, false, true}, {2, false, false, false}, {2, false, true, true}};
    for (const auto& [level, remote, activated, expected] : cases) {
        PrefManager::SetLevel(level);
        PrefManager::SetInterActivated(activated);
        RemoteConfig::Set("inter_toggle", remote);
        EXPECT_EQ(Reread().InterToggle(), expected) << level << remote << activated;
    }
}

TEST_F(RemoteManagerTest, LoopChaptersKeepCountingUp) {
    // The pairs sit on both sides of each border: the chapter rises by 3 every 45 levels, so 45
    // gives 1, 46 and 90 give 4, and 91 gives 7.
    for (const auto& [level, chapter] : {std::pair{45, 1}, {46, 4}, {90, 4}, {91, 7}}) {
        PrefManager::SetLevel(level);
        EXPECT_EQ(Reread().LoopLevelFunnel().front(),
                  (LevelFunnelData{LevelType::StandardLevel, chapter, 37, 1, 1}));
    }
}

TEST_F(RemoteManagerTest, AValueThatWouldCrashGivesOneMessageAndItsDefault) {
    const Json::Object unusable{{"boss_enemy_money", "many"},
                                {"banner_toggle", 1},
                                {"chest_level_frequency", 0},
                                {"dynamic_reward_panel_arrow_speed", 0},
                                {"dynamic_reward_multipliers", "2-3"},
                                {"dynamic_reward_multipliers", "1-2-3-4-99999999999"},
                                {"experience_funnel", ""},
                                {"experience_funnel", "1--2"},
                                {"level_funnel", "S999-X"},
                                {"loop_level_funnel", ""},
                                {"loop_level_funnel", "S1-S999"},
                                {"chibi_with_diamond_count_normal_level", 2'000'000'000},
                                {"enemy_money_multiplier", 2'000'000'000},
                                {"dynamic_reward_panel_arrow_speed", -1},
                                {"upgrade_count_price_increment_value", -60},
                                {"upgrade_range_price_increment_value", -1},
                                {"upgrade_button_income_price", -100},
                                {"upgrade_income_multiplier", -0.5}};
    for (const auto& [key, value] : unusable) {
        // Messages of earlier rows must not count towards this one.
        log.messages.clear();
        RemoteConfig::Set(key, value);
        // Read twice on purpose, yet one message is expected: a bad value is reported once, not on
        // each reading. Nothing here resets the earlier bad settings either, and they must stay
        // silent as well.
        Reread();
        const RemoteManager& remote = Reread();
        EXPECT_THAT(log.messages, ElementsAre(HasSubstr('"' + key + '"')));
        // All the defaults are checked after every row, so a bad value for one key must not
        // disturb the others.
        EXPECT_EQ(remote.BossEnemyMoney(), 20);
        EXPECT_EQ(remote.ChestPanelLevelFrequency(), 2);
        EXPECT_EQ(remote.DynamicRewardArrowMovementTime(), 100);
        EXPECT_THAT(remote.GetDynamicRewardedProbability(), ElementsAre(2, 3, 5, 3, 2));
        EXPECT_EQ(remote.ExperienceFunnel().size(), 14u);
        EXPECT_EQ(remote.LevelFunnel().size() + remote.LoopLevelFunnel().size(), 90u);
        EXPECT_EQ(remote.UpgradeCountPriceIncrementValue(), 60);
        EXPECT_EQ(remote.UpgradeRangePriceIncrementValue(), 2);
        EXPECT_EQ(remote.UpgradeButtonIncomePrice(), 100);
        EXPECT_EQ(remote.UpgradeIncomeMultiplier(), 0.01f);
    }
}

// Long waits and dear prices are the publisher's to choose.
TEST_F(RemoteManagerTest, ValuesThatThePlayCanTakeAreLetThrough) {
    // The limits differ by key. A negative diamond count passes here while 2'000'000'000 is
    // refused above; for the range price increment it is the other way round.
    const Json::Object allowed{{"LoseButtonDelay", 1'000'000},
                               {"revive_offer_time", 3600},
                               {"LoseButtonDelay", -4},
                               {"upgrade_range_price_increment_value", 2'000'000'000},
                               {"new_upgrade_count_price", 2'000'000'000},
                               {"upgrade_income_multiplier", 1e6},
                               {"dynamic_reward_panel_arrow_speed", 1'000'000},
                               {"bomb_explode_time", 5000},
                               {"bomb_effect_radius", -2},
                               {"chibi_with_diamond_count_normal_level", -1},
                               {"chibi_with_diamond_count_bonus_level", -2'000'000'000},
                               {"dynamic_reward_multipliers", "1000-2-3-4-2000000000"}};
    // Everything is set before a single reading, so of the two LoseButtonDelay entries the later
    // one, -4, is what remains.
    for (const auto& [key, value] : allowed) RemoteConfig::Set(key, value);
    const RemoteManager& remote = Reread();
    // An accepted value must also leave no message, however odd it looks.
    EXPECT_THAT(log.messages, testing::IsEmpty());
    EXPECT_EQ(remote.LoseButtonDelay(), -4);
    EXPECT_EQ(remote.ReviveOfferTime(), 3600);
    EXPECT_EQ(remote.UpgradeRangePriceIncrementValue(), 2'000'000'000);
    EXPECT_EQ(remote.NewUpgradeCountPrice(), 2'000'000'000);
    EXPECT_EQ(remote.DynamicRewardArrowMovementTime(), 1'000'000);
    EXPECT_EQ(remote.BombExplodeTime(), 5000);
    EXPECT_EQ(remote.BombEffectRadius(), -2);
    EXPECT_EQ(remote.DiamondCountNormalLevel(), -1);
    EXPECT_EQ(remote.DiamondCountBonusLevel(), -2'000'000'000);
    // The text is split at the dashes into five numbers in their written order. The last still
    // fits a 32-bit integer, unlike the 99999999999 refused above.
    EXPECT_THAT(remote.GetDynamicRewardedProbability(), ElementsAre(1000, 2, 3, 4, 2'000'000'000));
}

}  // namespace
