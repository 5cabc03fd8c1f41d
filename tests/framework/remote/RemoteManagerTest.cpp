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
    static RemoteManager& Reread() {
        RemoteManager::Instance().Init();
        return RemoteManager::Instance();
    }
};

TEST_F(RemoteManagerTest, ValuesAreReadAgainWhenAWaveHasLoaded) {
    const RemoteManager& remote = RemoteManager::Instance();
    RunFrames();
    RemoteConfig::Set("fever_activation_count", 0);
    EXPECT_EQ(remote.FeverActivationCount(), 7);
    ActionManager::OnWaveLoaded.Raise();
    EXPECT_EQ(remote.FeverActivationCount(), 2);
}

TEST_F(RemoteManagerTest, ProgressOverridesTheInterstitialSwitch) {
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
                                {"LoseButtonDelay", 1'000'000},
                                {"dynamic_reward_panel_arrow_speed", -1}};
    for (const auto& [key, value] : unusable) {
        log.messages.clear();
        RemoteConfig::Set(key, value);
        Reread();
        const RemoteManager& remote = Reread();
        EXPECT_THAT(log.messages, ElementsAre(HasSubstr('"' + key + '"')));
        EXPECT_EQ(remote.BossEnemyMoney(), 20);
        EXPECT_EQ(remote.ChestPanelLevelFrequency(), 2);
        EXPECT_EQ(remote.DynamicRewardArrowMovementTime(), 100);
        EXPECT_THAT(remote.GetDynamicRewardedProbability(), ElementsAre(2, 3, 5, 3, 2));
        EXPECT_EQ(remote.ExperienceFunnel().size(), 14u);
        EXPECT_EQ(remote.LevelFunnel().size() + remote.LoopLevelFunnel().size(), 90u);
    }
}

}  // namespace
