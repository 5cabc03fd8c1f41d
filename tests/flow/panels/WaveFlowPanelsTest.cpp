/*
 * Checks what the player is shown between waves: the start tap, the wave and giant banners with
 * their sounds, the header, and the end and fail panels with their interstitials. Remote settings
 * choose the levels and the place of the advert, so tests that need them set them before the wave
 * starts. Most tests then win or fail a wave, let a measured time pass and look at the banner or
 * panel due by then.
 */
#include "flow/panels/ChapterUIController.h"
#include "flow/panels/GameEndPanel.h"
#include "flow/panels/LevelInfoController.h"
#include "flow/panels/WaveInfoPanelController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/managers/AudioManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Screen.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/RemoteConfig.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"
#include "support/MixProbe.h"

namespace {

class WaveFlowPanelsTest : public GameTest {
protected:
    // The banners are looked up at each call rather than kept, so the helpers stay valid after a
    // scene is reloaded.
    static Text& WaveBanner() { return *Scene::FindFirst<WaveInfoPanelController>()->waveInfoText; }
    static Image& GiantBanner() { return *Scene::FindFirst<LevelInfoController>()->levelInfoImage; }
    static bool Shows(const char* name) { return Scene::FindObject(name)->IsActiveInHierarchy(); }

    // Level 0 and a timeout of 0 lift the usual limits, so an interstitial is due at the first
    // chance. In interactive mode it stays up until the test dismisses it, which lets a test look
    // at the screen behind it.
    static void OfferInterstitials(bool onButtons) {
        RemoteConfig::Set("inter_toggle", true);
        RemoteConfig::Set("inter_starting_level", 0);
        RemoteConfig::Set("interstitial_timeout", 0);
        RemoteConfig::Set("inter_on_game_end", onButtons);
        AdNetwork::Current().mode = AdNetwork::Mode::Interactive;
    }
};

TEST_F(WaveFlowPanelsTest, ATapStartsTheGameOnceAndLeavesTheFieldFreeForThrowing) {
    Launch();
    int starts = 0;
    GameManager::Instance().GameStart.Attach([&] { ++starts; });
    Tap(Vec2(20, 600));
    // The second tap on the same spot finds the game already started and must not raise GameStart
    // again.
    Tap(Vec2(20, 600));
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(WaveBanner().IsRunning());
    EXPECT_FALSE(GiantBanner().IsRunning());

    // Walks a grid over the middle of the screen in steps of 2 percent of its height and 10
    // percent of its width. An interface element hit at one of these points would catch the touch
    // meant for a throw.
    for (float y = 0.18f; y < 0.92f; y += 0.02f) {
        for (float x = 0; x <= 1; x += 0.1f) {
            EXPECT_TRUE(EventSystem::Current().RaycastAll(Screen::Size() * Vec2(x, y)).empty())
                << x << ", " << y;
        }
    }
}

TEST_F(WaveFlowPanelsTest, TheNextWaveIsAnnouncedAndTheHeaderFollows) {
    StartEmptyWave();
    WinWave();
    EXPECT_EQ(GameManager::GameState(), GameState::WaveStarted);
    // WinWave returns with the next wave just started, so the banner is still at full opacity.
    // Three seconds later it has faded out.
    EXPECT_EQ(WaveBanner().text, "WAVE 2\n<size=800>COMING !</size>");
    EXPECT_EQ(WaveBanner().color.a, 1);

    const auto header = Scene::FindFirst<ChapterUIController>();
    EXPECT_EQ(header->chapterNameText->text, "CHAPTER 1");
    EXPECT_EQ(header->chapterLevelText->text, "1-2");
    // The second level of fifteen fills the bar to 2 / 15, about 0.13.
    EXPECT_FLOAT_EQ(header->chapterFillImage->FillAmount(), 2 / 15.f);
    RunSeconds(3);
    EXPECT_EQ(WaveBanner().color.a, 0);
}

TEST_F(WaveFlowPanelsTest, EveryGiantWaveShowsTheGiantBannerAlikeAndNoWaveBanner) {
    RemoteConfig::Set("level_funnel", "G1-G1-FG1");
    StartEmptyWave();
    RunSeconds(3);
    // Taken after the first banner has faded. If the second showing started from where the first
    // one left off, its final scale would differ from this one.
    const Vec3 firstScale = GiantBanner().GetTransform().LocalScale();
    EXPECT_EQ(GiantBanner().color.a, 0);

    WinWave();
    EXPECT_EQ(GiantBanner().color.a, 1);
    EXPECT_FALSE(WaveBanner().IsRunning());
    RunSeconds(2);
    EXPECT_THAT(GiantBanner().GetTransform().LocalScale(), IsNear(firstScale));
}

struct FirstBanner {
    const char* funnel;
    AudioType heard;
    AudioType unheard;
};

// Takes the launch helpers from the panel fixture and the funnel and sounds from the parameter, so
// one test body serves both kinds of banner.
class FirstBannerTest : public WaveFlowPanelsTest, public testing::WithParamInterface<FirstBanner> {};

TEST_P(FirstBannerTest, AnnouncesTheFirstWaveWithOneSound) {
    RemoteConfig::Set("level_funnel", GetParam().funnel);
    Launch();
    // Tracing begins after the launch, so the reports hold only voices from the start of the wave
    // and the three seconds after it.
    AudioListener::SetTracing(true);
    StartEmptyWave();
    RunSeconds(3);
    const std::vector<VoiceReport> reports = AudioListener::TakeReports();
    AudioListener::SetTracing(false);
    EXPECT_EQ(MixProbe::Ended(reports, GetParam().heard), 1);
    // A count of 1 above and 0 here shows that the banner's own sound played once and that the
    // other kind stayed silent.
    EXPECT_EQ(MixProbe::Ended(reports, GetParam().unheard), 0);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, FirstBannerTest,
    testing::Values(FirstBanner{"S1-S1-S1", AudioType::ChapterBanner, AudioType::GiantBanner},
                    FirstBanner{"G1-G1-FG1", AudioType::GiantBanner, AudioType::ChapterBanner}));

TEST_F(WaveFlowPanelsTest, NoBannerShowsThroughAPanelThatStopsTime) {
    using Banner = std::function<Graphic*()>;
    // The banners are given as functions because each round restarts the engine. A pointer taken
    // here would belong to a scene that is gone by then. A null funnel keeps the default levels,
    // which show the wave banner.
    const std::pair<const char*, Banner> cases[] = {{nullptr, [] { return &WaveBanner(); }},
                                                    {"G1-G1-FG1", [] { return &GiantBanner(); }}};
    for (const auto& [funnel, banner] : cases) {
        RestartEngine();
        if (funnel) RemoteConfig::Set("level_funnel", funnel);
        Launch();
        StartEmptyWave();
        WinWave();
        const std::string name = banner()->Object().name;
        // The banner must be up before the pause, or finding it hidden afterwards would prove
        // nothing.
        ASSERT_TRUE(banner()->IsRunning()) << name;
        GameManager::Instance().Pause();
        RunFrames(2);
        EXPECT_FALSE(banner()->IsRunning()) << name;
        GameManager::Instance().Resume();
        // The same banner has to come back after the pause, so pausing hides it without ending it.
        RunFrames(2);
        EXPECT_TRUE(banner()->IsRunning()) << name;
    }
}

TEST_F(WaveFlowPanelsTest, AWonChapterCountsUpAndNextGoesOn) {
    RemoteConfig::Set("level_funnel", "FG1-S1-FG1");
    StartEmptyWave();
    // The hub's queries can be replaced, so fixed results stand in for real kills and earnings.
    ActionManager::KilledEnemyCount = [] { return 12; };
    LetWaveEnd();
    RunSeconds(1.2f);
    // This value is set 1.2 seconds after the wave ends and must still appear in the text. The
    // panel therefore may not settle the sum at the moment of the win.
    ActionManager::TotalEarnedMoney = [] { return 340; };
    RunSeconds(2.5f);
    EXPECT_EQ(GameEndPanel::Instance()->killInfoTexts.front()->text,
              "KILLED <color=#0d76FF>12</color>\nMONEY <color=#0d76FF>$340</color>");

    RunSeconds(1.5f);  // The plain claim comes late.
    Tap("NextButton");
    EXPECT_EQ(PrefManager::GetLevel(), 2);
    EXPECT_TRUE(Shows("PlayButton"));
}

TEST_F(WaveFlowPanelsTest, TheInterstitialComesBeforeTheFailPanel) {
    OfferInterstitials(false);
    StartEmptyWave();
    GameManager::Instance().GameFail.Raise();
    RunSeconds(3);
    // Three seconds would be enough for the panel, but the open interstitial holds it back until
    // it is dismissed.
    EXPECT_FALSE(Shows("FailPanel"));

    AdNetwork::Current().Dismiss();
    RunSeconds(0.8f);
    Tap("RetryButton");
    EXPECT_TRUE(Shows("PlayButton"));
}

TEST_F(WaveFlowPanelsTest, TheRemoteSwitchMovesTheInterstitialToTheButton) {
    OfferInterstitials(true);
    StartEmptyWave();
    GameManager::Instance().GameFail.Raise();
    RunSeconds(2);
    // With the switch on, the fail panel comes first and the interstitial waits for this tap. The
    // panel stays behind it, and the game goes back to the start screen only after the dismissal.
    Tap("RetryButton");
    RunSeconds(1);
    EXPECT_TRUE(Shows("FailPanel"));

    AdNetwork::Current().Dismiss();
    RunFrames(3);
    EXPECT_TRUE(Shows("PlayButton"));
}

}  // namespace
