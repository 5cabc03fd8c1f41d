/*
 * Opens the pickup panels and the chapter-end reward through hub events and taps, then checks
 * skills, health, money and level. An open pickup panel holds Time::Scale() at 0 until a tap
 * closes it. The reward tests win a chapter, press the button under a swinging arrow and follow
 * the payout to the next level. AdNetwork's mode decides how an advertisement ends, so it is set
 * before the tap that asks for one, and RemoteConfig values go in before the wave starts.
 */
#include "flow/base/BaseController.h"
#include "framework/game/GameManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/RemoteConfig.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "skills/rewards/ChestPanel.h"
#include "skills/rewards/DynamicRewardedController.h"
#include "skills/rewards/HeartRegenPanel.h"
#include "skills/rewards/MoneyParticle.h"
#include "support/ProgressTest.h"

namespace {

using Ads = AdNetwork::Mode;

class PickupPanelTest : public ProgressTest {
protected:
    // The 0.4 s let the panel open, so that its buttons can be tapped as soon as this returns.
    void Collect(CollectableItemType item) {
        ActionManager::OnCollectableItemInteract.Raise(item);
        RunSeconds(0.4f);
    }
    void Watch(const std::string& button, Ads mode) {
        AdNetwork::Current().mode = mode;
        Tap(button);
        RunSeconds(0.2f);
    }
};

TEST_F(PickupPanelTest, TheChestsLateFreeButtonUpgradesAnOwnedSkillFirst) {
    StartWithProbes();
    for (const SkillType type :
         {SkillType::Fire, SkillType::Orb, SkillType::Minion, SkillType::Freeze, SkillType::Posion})
        GrantSkill(type);
    Collect(CollectableItemType::Chest);
    const auto offers = Scene::FindFirst<ChestPanel>()->Offers();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_FALSE(PrefManager::CanActivateChest());

    // This tap comes before the free button has shown, so the panel stays. Three seconds later the
    // same tap works, so the delay runs on while the time scale is 0.
    Tap("ChestOneButton");
    EXPECT_EQ(Time::Scale(), 0);
    RunSeconds(3);
    Tap("ChestOneButton");
    EXPECT_EQ(Time::Scale(), 1);
    // The first offer was owned at level 1 and rises to 2, while the second stays at 1: the free
    // button gives one skill.
    EXPECT_EQ(offers[0]->skillLevel, 2);
    EXPECT_EQ(offers[1]->skillLevel, 1);
}

TEST_F(PickupPanelTest, OnlyAFinishedAdvertisementEmptiesTheChest) {
    StartWithProbes();
    Collect(CollectableItemType::Chest);
    // Without an advertisement the panel stays open, so the loop's first Watch() taps this same
    // panel and needs no new chest.
    Watch("ChestAllButton", Ads::None);
    EXPECT_EQ(Time::Scale(), 0);
    for (const Ads mode : {Ads::Skip, Ads::Fail}) {
        Watch("ChestAllButton", mode);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(OwnedCount(), 0);
        // A skipped or failed advertisement closes the panel, so each pass opens another chest;
        // the last one serves the finished advertisement.
        Collect(CollectableItemType::Chest);
    }
    Watch("ChestAllButton", Ads::Finish);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(OwnedCount(), 3);
}

TEST_F(PickupPanelTest, PanelsQueueAndHoldTheNextWaveAndALateGrantIsSaved) {
    StartWithProbes();
    WinUntilSaved();
    Collect(CollectableItemType::Heart);
    Collect(CollectableItemType::Chest);
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().ExecuteGame(); }));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Shows("ChestAllButton"));

    Tap("HeartFreeButton");
    RunSeconds(0.4f);
    Watch("ChestAllButton", Ads::Finish);
    // The wave was saved before this chest was emptied, so three skills after the restart show
    // that the grant was saved too.
    RestartWithProbes();
    EXPECT_EQ(OwnedCount(), 3);
}

TEST_F(PickupPanelTest, AChestOffersNothingInASceneThatBeganOnABonusWave) {
    RemoteConfig::Set("level_funnel", "B1-S1-FG1");
    StartEmptyWave();
    Collect(CollectableItemType::Chest);
    EXPECT_TRUE(Shows("ChestAllButton"));
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(Scene::FindFirst<ChestPanel>()->Offers().empty());
    RunSeconds(3);  // The free button shows after "LoseButtonDelay" seconds.
    Tap("ChestOneButton");
    EXPECT_FALSE(Shows("ChestAllButton"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PickupPanelTest, AHeartHealsSomeForNothingAndAllForAnAdvertisement) {
    RemoteConfig::Set("heart_regen_hp_value", 40);
    PrefManager::SetBaseHealth(10);
    StartEmptyWave();
    Collect(CollectableItemType::Heart);
    EXPECT_EQ(Scene::FindFirst<HeartRegenPanel>()->getStandardRegenText->text, "+40%");
    Tap("HeartFreeButton");
    EXPECT_EQ(BaseController::Instance()->Health(), 50);

    // The base began at 10 and the free 40 made it 50. Skipping adds nothing to that, and
    // finishing fills it to 100.
    for (const auto& [mode, health] : {std::pair{Ads::Skip, 50}, {Ads::Finish, 100}}) {
        Collect(CollectableItemType::Heart);
        Watch("HeartFullButton", mode);
        EXPECT_EQ(BaseController::Instance()->Health(), health);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

class ChapterRewardTest : public ProgressTest {
protected:
    static constexpr int Earnings = 120;

    // The earnings are fixed before GameWin is raised, and the balance is read once the button
    // shows, so Paid() counts what comes in after that.
    void WinChapter(Ads mode) {
        RemoteConfig::Set("level_funnel", "FG1-S1-FG1");
        StartEmptyWave();
        AdNetwork::Current().mode = mode;
        ActionManager::TotalEarnedMoney = [] { return Earnings; };
        GameManager::Instance().GameWin.Raise();
        ASSERT_TRUE(RunUntil([] { return Shows("MultiplyButton"); }));
        moneyBefore = PrefManager::GetMoney();
        reward = Scene::FindFirst<DynamicRewardedController>();
    }
    float Angle() const { return reward->arrowPivotTransform->LocalEulerAngles().z; }
    float Paid() const { return PrefManager::GetMoney() - moneyBefore; }

    Ref<DynamicRewardedController> reward;
    float moneyBefore = 0;
};

TEST_F(ChapterRewardTest, AnAngleOnAnEdgeBelongsToTheSlotBeforeIt) {
    for (const auto& [angle, slot] : {std::pair{20.f, 0},
                                      {14.5f, 0},
                                      {14.4f, 1},
                                      {5.f, 1},
                                      {0.f, 2},
                                      {-3.75f, 2},
                                      {-3.8f, 3},
                                      {-13.75f, 3},
                                      {-20.f, 4}})
        EXPECT_EQ(DynamicRewardedController::SlotAt(angle), slot) << angle;
}

// A press, timed from when the button shows, and the multiplier due then: 1.25 s meets 5, so
// earnings of 120 pay 600.
struct Moment {
    float afterSeconds;
    int multiplier;
};
class ChapterRewardPressTest : public ChapterRewardTest, public testing::WithParamInterface<Moment> {};

TEST_P(ChapterRewardPressTest, FreezesTheArrowAndPaysWhatItShowsOnce) {
    WinChapter(Ads::Finish);
    RunSeconds(GetParam().afterSeconds);
    Tap("MultiplyButton");
    const float frozenAt = Angle();
    const int expected = Earnings * GetParam().multiplier;
    RunSeconds(0.4f);
    Tap("MultiplyButton");
    EXPECT_EQ(Paid(), 0) << "no coin has landed yet";
    // The test starts this coin flight itself, so it must neither advance the level nor add to
    // what the reward pays.
    MoneyParticle::Instance()->MoneyFly(true, EventMessageType::money, EventMessageType::none);

    RunSeconds(1.8f);
    EXPECT_EQ(Angle(), frozenAt);
    EXPECT_EQ(reward->dynamicRWButtonText->text, "<size=40>CLAIM</size>\n" + std::to_string(expected));
    EXPECT_FALSE(Shows("NextButton"));
    EXPECT_EQ(PrefManager::GetLevel(), 1);

    RunSeconds(3);
    EXPECT_EQ(Paid(), expected);
    EXPECT_EQ(PrefManager::GetLevel(), 2);
}

// The button answers once it has grown and been seen, by when the arrow has passed the middle once.
INSTANTIATE_TEST_SUITE_P(OnTheWayBackAndLater, ChapterRewardPressTest,
                         testing::Values(Moment{1.f, 3}, Moment{1.25f, 5}, Moment{1.7f, 2}));

TEST_F(ChapterRewardTest, AMultiplierFarPastAnyTuningPaysWhatItShows) {
    RemoteConfig::Set("dynamic_reward_multipliers", "1000000-1000000-1000000-1000000-1000000");
    WinChapter(Ads::Finish);
    Tap("MultiplyButton");
    RunSeconds(2.2f);
    EXPECT_EQ(reward->dynamicRWButtonText->text, "<size=40>CLAIM</size>\n120000000");
    RunSeconds(3);
    // Near 120,000,000 a float moves in steps of 8, so the tolerance of 16 leaves room for two.
    EXPECT_NEAR(Paid(), Earnings * 1e6, 16) << "within a step of the money's float";
    EXPECT_EQ(PrefManager::GetLevel(), 2);
}

TEST_F(ChapterRewardTest, ASkippedAdvertisementAdvancesWithoutPaying) {
    WinChapter(Ads::Skip);
    Tap("MultiplyButton");
    RunSeconds(1);
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(PrefManager::GetLevel(), 2);
}

TEST_F(ChapterRewardTest, WithoutAnAdvertisementTheArrowSwingsOnUntilThePlainClaim) {
    WinChapter(Ads::None);
    const double shownAt = Time::RealNow();
    Tap("MultiplyButton");
    // Tap() may use up time itself, so what has passed since the button showed is taken off and
    // the check falls at 2.7 s.
    RunSeconds(2.7f - static_cast<float>(Time::RealNow() - shownAt));
    EXPECT_NE(Angle(), 0);
    EXPECT_FALSE(Shows("NextButton"));
    RunSeconds(0.6f);
    Tap("NextButton");
    EXPECT_EQ(Paid(), 0);
    EXPECT_EQ(PrefManager::GetLevel(), 2);
}

TEST_F(ChapterRewardTest, NeitherRestartNorExitBeforeTheClaimPlaysTheChapterAgain) {
    RemoteConfig::Set("level_funnel", "FG1-S1-FG1");
    StartEmptyWave();
    const Ref<GameManager> scenesManager = GameManager::Instance();
    scenesManager->GameWin.Raise();
    RunSeconds(0.5f);
    Tap("SettingsButton");
    RunSeconds(0.3f);
    // Both are tapped while the chapter is won but unclaimed; a reload would empty the
    // scenesManager reference that is checked next.
    for (const char* name : {"RestartButton", "ExitButton"}) Tap(name);
    EXPECT_TRUE(scenesManager) << "the scene was reloaded";
    EXPECT_EQ(PrefManager::GetLevel(), 1);

    Tap("CloseButton");
    ASSERT_TRUE(RunUntil([] { return Shows("NextButton"); }));
    RunSeconds(0.3f);  // As it grows.
    Tap("NextButton");
    EXPECT_EQ(PrefManager::GetLevel(), 2);
}

}  // namespace
