/*
 * Plays whole advertisement flows through GameManager and checks what the player, the game clock
 * and the analytics see of them. An offer is answered at once with whether one is available, and
 * its outcome arrives frames later. Meanwhile time and sound stand still, and afterwards the game
 * must return to the state it was in. Remote settings are written before the game launches, and
 * analytics records are emptied before the part under test.
 */
#include "framework/ads/AdvertisementManager.h"
#include "framework/game/GameManager.h"
#include "framework/hud/CanvasManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/RemoteConfig.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"
#include "support/StoredFiles.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Mode = AdNetwork::Mode;

class AdvertisementTest : public GameTest {
protected:
    static constexpr int TimeOut = 2;

    AdvertisementTest() {
        PrefManager::SetLevel(3);
        RemoteConfig::Set("interstitial_timeout", TimeOut);
    }

    // Leaves a wave running with the waiting time just over and the analytics record emptied, so
    // that later expectations see only a test's own events.
    void StartAndOutwaitTimeOut() {
        StartEmptyWave();
        RunSeconds(TimeOut + 0.1f);
        TakeAnalytics();
    }

    /// Whether one was announced.
    bool OfferInterstitial() {
        // The announcement has to arrive before ShowInter returns, or `value()` throws; its
        // callback also refers to this local. The completion may come frames later and therefore
        // counts in the fixture.
        std::optional<bool> announced;
        GameManager::Instance().ShowInter(
            EventMessageType::chapter_end_next_button, EventMessageType::chapter_end_panel,
            [&](bool available) { announced = available; }, [this] { ++completions; });
        return announced.value();
    }

    bool OfferRewarded() {
        std::optional<bool> announced;
        GameManager::Instance().ShowRewardedAD(
            EventMessageType::revive_rw_button, EventMessageType::revive_panel, {},
            [&](bool available) { announced = available; },
            [this](RewardedAdResult result) { results.push_back(result); });
        return announced.value();
    }

    AdNetwork& ads = AdNetwork::Current();
    int completions = 0;
    std::vector<RewardedAdResult> results;
};

TEST_F(AdvertisementTest, AnInterstitialPausesEverythingUntilItIsTapped) {
    StartAndOutwaitTimeOut();
    ASSERT_TRUE(OfferInterstitial());
    // Game time is at scale 0, so these seconds must pass outside it; without a tap the card stays
    // open.
    RunSeconds(5);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(AudioListener::IsPaused());
    EXPECT_EQ(completions, 0);

    Tap("SettingsButton");  // The card covers it.
    RunFrames();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
    EXPECT_THAT(TakeAnalyticsNames(),
                ElementsAre("publisher int_ad_impression", "mobile ad_impression",
                            "mobile custom_ad_impression", "publisher int_ad_completed"));

    // Right after a completed one the offer is refused, yet the button press is still reported.
    EXPECT_FALSE(OfferInterstitial());
    EXPECT_THAT(TakeAnalyticsNames(), ElementsAre("publisher button_click", "social button_click"));
}

TEST_F(AdvertisementTest, TheNextWaveWaitsBehindAnOpenOne) {
    StartEmptyWave();
    GameManager::Instance().GameWin.Raise();
    ASSERT_TRUE(OfferRewarded());
    // Stops half a second before the reward ends: the won wave must not have moved on yet. The
    // next second passes the end, and time runs again.
    RunSeconds(AdNetwork::RewardedSeconds - 0.5f);
    EXPECT_EQ(GameManager::GameState(), GameState::WaveStarted);
    EXPECT_EQ(Time::Scale(), 0);

    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdvertisementTest, AClosingInterstitialLeavesAPausedGamePaused) {
    StartAndOutwaitTimeOut();
    GameManager::Instance().Pause();
    ASSERT_TRUE(OfferInterstitial());
    RunSeconds(1);
    ads.Dismiss();
    // The scale of 0 from before the advertisement must come back, not a fixed 1.
    RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdvertisementTest, TheTimeOutCountsFromTheStartTapAndThroughPauses) {
    Launch();
    // Longer than the two seconds of TimeOut, but the start tap has not happened, so nothing has
    // been counted yet.
    RunSeconds(3);
    EXPECT_FALSE(OfferInterstitial());

    StartEmptyWave();
    GameManager::SetGameState(GameState::GameStopped);
    // The wait runs out although the game is stopped throughout.
    RunSeconds(TimeOut + 0.1f);
    EXPECT_TRUE(OfferInterstitial());
}

TEST_F(AdvertisementTest, WithTheSwitchOffNothingIsShownOrSent) {
    RemoteConfig::Set("inter_toggle", false);
    // Zero rules out the waiting time as a reason for the refusal, which leaves the switch alone.
    // Not even the button press may be reported.
    RemoteConfig::Set("interstitial_timeout", 0);
    StartAndOutwaitTimeOut();
    EXPECT_FALSE(OfferInterstitial());
    EXPECT_THAT(TakeAnalytics(), IsEmpty());
}

TEST_F(AdvertisementTest, OnlyAFinishedRewardRestartsTheTimeOutAndAPausedGameStaysPaused) {
    StartAndOutwaitTimeOut();
    GameManager::SetGameState(GameState::GameStopped);
    ASSERT_TRUE(OfferRewarded());
    EXPECT_THAT(TakeAnalyticsNames(), ElementsAre("publisher rw_ad_impression", "publisher rw_ad_tapped",
                                                  "publisher button_click", "social button_click"));
    // Skipped after one second, so the wait that was already over stays over. The second one runs
    // its full length, and only then does the wait begin again.
    RunSeconds(1);
    Tap("AdSkipButton");
    RunFrames();
    EXPECT_TRUE(AdvertisementManager::Instance().HasPassedInterTimeOut());

    ASSERT_TRUE(OfferRewarded());
    RunSeconds(AdNetwork::RewardedSeconds + 0.1f);
    EXPECT_THAT(results, ElementsAre(RewardedAdResult::Skipped, RewardedAdResult::Finished));
    EXPECT_FALSE(AdvertisementManager::Instance().HasPassedInterTimeOut());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(AdvertisementTest, OneThatIsAnnouncedButFailsToShowStillAnswers) {
    StartAndOutwaitTimeOut();
    // In this mode an advertisement is still announced, so the caller has already been told yes.
    // The completion and the Failed result are what let it go on.
    ads.mode = Mode::Fail;
    ASSERT_TRUE(OfferInterstitial());
    RunFrames();
    ASSERT_TRUE(OfferRewarded());
    RunFrames();
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(results, ElementsAre(RewardedAdResult::Failed));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdvertisementTest, WithoutARewardedOneThePlayerIsTold) {
    // With nothing to offer, the answer is no at once: a toast appears and the result callback is
    // not called.
    ads.mode = Mode::None;
    StartEmptyWave();
    EXPECT_FALSE(OfferRewarded());
    RunFrames(2);
    EXPECT_EQ(CanvasManager::Instance()->toastMessageText->text, "Ad is not ready!");
    EXPECT_THAT(results, IsEmpty());
}

TEST_F(AdvertisementTest, TheBannerReportsTapsAndComesBackAfterCollapsing) {
    StartEmptyWave();
    Tap("AdBanner");
    RunFrames();
    EXPECT_THAT(TakeAnalyticsNames(), Contains("publisher banner_ad_tapped"));

    // One RunFrames call takes the collapsed banner away, and the next brings a new one.
    ads.CollapseBanner();
    RunFrames();
    EXPECT_FALSE(AdvertisementManager::Instance().BannerLoaded());
    RunFrames();
    EXPECT_TRUE(AdvertisementManager::Instance().BannerLoaded());
}

TEST_F(AdvertisementTest, AReloadStartsNoSecondServiceAndRevenueIsReportedOnce) {
    Launch();
    // The reload must leave one manager and one service start; a second listener would report the
    // same revenue twice.
    GameManager::Instance().RestartLevel();
    RunFrames(3);
    EXPECT_EQ(ads.StartCount(), 1);
    EXPECT_EQ(Scene::FindAll<AdvertisementManager>(true).size(), 1u);

    TakeAnalytics();
    ads.onImpression.Raise({"network", "unit", "instance", 0.25, "exact"});
    // An impression goes out under two names. Without a revenue the `value` field is left out,
    // while currency and precision remain.
    ads.onImpression.Raise({"network", "unit", "instance", std::nullopt, "exact"});
    const std::string start =
        R"( {"ad_platform":"placeholder","ad_source":"network","ad_unit_name":"unit","ad_format":"instance",)";
    const std::string unpaid = start + R"("currency":"USD","precision":"exact"})";
    const std::string paid = start + R"("value":0.25,"currency":"USD","precision":"exact"})";
    EXPECT_THAT(TakeAnalytics(),
                ElementsAre("mobile ad_impression" + paid, "mobile custom_ad_impression" + paid,
                            "mobile ad_impression" + unpaid, "mobile custom_ad_impression" + unpaid));
}

}  // namespace
