/*
 * Compares the exact text and order of the events that AnalyticsManager sends to its receivers:
 * publisher, social network, attribution and mobile analytics. A test launches the game, fixes the
 * level and wave, empties the record, calls one event method and reads the record back. Since
 * reading also empties it, each check sees only what was sent since the last one. Receivers get
 * different names, fields and orders for the same event, so the expected texts are written
 * separately.
 */
#include "framework/analytics/AnalyticsManager.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/services/AnalyticsReceivers.h"
#include "support/GameTest.h"
#include "support/StoredFiles.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using enum EventMessageType;

class AnalyticsTest : public GameTest {
protected:
    const AnalyticsManager& LaunchAtLevel(int level) {
        // The launch comes first because the calls below need the running game. The level data 2,
        // 7 and 5 turn up later as chapter 2, `s_7` and place 5. Events from the start itself are
        // thrown away.
        Launch();
        PrefManager::SetLevel(level);
        GameManager::Instance().LevelManager().activeLevelData = {LevelType::StandardLevel, 2, 7, 5};
        TakeAnalytics();
        return AnalyticsManager::Instance();
    }

    /// Expects the publisher's call and then the social network's, each given by its own parameters.
    static void ExpectSent(const std::string& event, const std::string& toPublisher,
                           const std::string& toSocial) {
        // Level 20 is written into the text, so callers must have launched at 20. The publisher
        // gets chapter, place and wave id as one text, the social network as separate fields.
        EXPECT_THAT(TakeAnalytics(), ElementsAre("publisher " + event + R"( {"level":20,)" + toPublisher +
                                                     R"(,"chapter":"2_5_wave_id_s_7"})",
                                                 "social " + event + " {" + toSocial + ',' + Wave));
    }

    // Includes the closing brace, so it has to come last in an event's text.
    static inline const std::string Wave = R"("wave_id":"s_7","chapter":2,"chapter_wave_index":5})";
};

TEST_F(AnalyticsTest, WaveEventsGoToTheSocialNetworkFirstAndEveryTenthLevelIsAttributed) {
    const AnalyticsManager& analytics = LaunchAtLevel(10);
    analytics.Start_level_Event();
    // 10 is a multiple of ten and adds the attribution event; 11 below does not.
    EXPECT_THAT(TakeAnalytics(),
                ElementsAre(R"(social started_wave {"wave":10,)" + Wave,
                            R"(publisher level_started {"level":10,)" + Wave, "attribution level_10 {}"));

    PrefManager::SetLevel(11);
    analytics.Start_level_Event();
    analytics.Completed_level_Event();
    analytics.Fail_level_Event();
    EXPECT_THAT(TakeAnalyticsNames(),
                ElementsAre("social started_wave", "publisher level_started", "social completed_wave",
                            "publisher level_completed", "social failed_wave", "publisher level_failed"));
}

TEST_F(AnalyticsTest, EachReceiverGetsItsOwnParametersInOrder) {
    const AnalyticsManager& analytics = LaunchAtLevel(20);
    // The event takes its totals from these two hooks, hence the 30 and 90 below.
    ActionManager::KilledEnemyCount = [] { return 30; };
    ActionManager::TotalEarnedMoney = [] { return 90; };

    analytics.ChapterCompleteEvent();
    const std::string totals = R"("total_kill_count":30,"earned_total_money":90,"source":"chapter_complete")";
    ExpectSent("completed_chapter", totals, totals + R"(,"wave":20)");

    analytics.BaseEvent(12.5f, 100, 87.5f, giant_enemy);
    // The publisher gets both health values in one text, `current_100_final_87.5`. The social
    // network gets numbers, and there a whole float keeps its `.0`.
    ExpectSent(
        "base_hit", R"("damage_amount":12.5,"health":"current_100_final_87.5","source":"giant_enemy")",
        R"("damage_amount":12.5,"current_health":100.0,"final_health":87.5,"source":"giant_enemy","wave":20)");

    // 3 is the level reached; the current one is derived as 3 - 1 = 2.
    analytics.ExperienceEvent(3, kill_enemy);
    const std::string levels =
        R"("current_experience_level":2,"final_experience_level":3,"source":"kill_enemy")";
    ExpectSent("experience_level_up", levels, levels + R"(,"wave":20)");

    // Name and level are joined to `fire_level_2` for the publisher but stay apart for the social
    // network, whose text has no `wave` field this time.
    analytics.SkillEvent(skill_upgrade, "fire", 2, chest_panel);
    ExpectSent("skill_panel",
               R"("process":"skill_upgrade","skill_name":"fire_level_2","source":"chest_panel")",
               R"("skill_name":"fire","process":"skill_upgrade","skill_level":2,"source":"chest_panel")");

    // Names are put in lower case, each followed by an underscore, the last included. The panel
    // appears only as the publisher's `type`; the two `source` texts are not arguments and differ.
    analytics.ChestPanelEvent(chest_panel, {SkillType::ArrowRain, SkillType::Orb});
    ExpectSent("collect_chest",
               R"("type":"chest_panel","skills":"arrowrain_orb_","source":"open_collectable_chest")",
               R"("skills":"arrowrain_orb_","source":"get_collectable_chest","wave":20)");

    analytics.HeartPanelEvent();
    const std::string heart = R"("offered_health":25,"source":"get_collectable_heart")";
    ExpectSent("heart_collect", heart, heart);

    analytics.ButtonEvent(revive_rw_button, revive_panel);
    const std::string button = R"("button_name":"revive_rw_button","source":"revive_panel")";
    ExpectSent("button_click", button, button);
}

TEST_F(AnalyticsTest, TransactionsAndAdvertisementStatesHaveFormsOfTheirOwn) {
    const AnalyticsManager& analytics = LaunchAtLevel(20);
    // ExpectSent does not fit: the publisher's text has no chapter, and the social event has
    // another name and puts wave number and id before the amounts.
    analytics.TransactionEvent(money, -50, 10, upgrade_count_button);
    // Goes to the publisher alone, and its chapter is `2_5` without the wave id.
    analytics.AdvertisementEvent(AdvertisementEventStatus::int_ad_completed);
    const std::string spend = R"("amount":-50,"final_amount":10,"source":"upgrade_count_button")";
    EXPECT_THAT(TakeAnalytics(),
                ElementsAre(R"(publisher transaction {"level":20,"type":"money",)" + spend + '}',
                            R"(social transaction_event {"type":"money","wave":20,"wave_id":"s_7",)" + spend +
                                R"(,"chapter":2,"chapter_wave_index":5})",
                            R"(publisher int_ad_completed {"level":20,"wave_id":"s_7","chapter":"2_5"})"));
}

TEST_F(AnalyticsTest, TheSocialHandlersLogTheirFlagsButNoToken) {
    Launch();
    // A token is passed in, and the exact list of messages below leaves no place for it. The login
    // flag is not set here, hence False.
    AnalyticsManager::Instance().OnInitComplete({.isInitialized = true, .accessToken = "secret"});
    AnalyticsManager::Instance().OnHide(true);
    EXPECT_THAT(log.messages, ElementsAre("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'",
                                          "Is game shown: True"));
}

TEST_F(AnalyticsTest, MissingDependenciesAreLoggedWithTheirStatus) {
    // Set before the launch, since the status is looked at while the game starts; afterwards it
    // would come too late.
    MobileAnalytics::Current().dependencyStatus = MobileAnalytics::DependencyStatus::UpdateRequired;
    Launch();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("UpdateRequired")));
    EXPECT_THAT(TakeAnalyticsNames(), Not(Contains("mobile start")));
}

}  // namespace
