/*
 * Drives the real game and listens to its mixed output, to check which sounds are heard, when they
 * fall silent and how loud they get together. The tests start a wave or open a panel, play sounds
 * through `GameSound`, then run frames and take the largest sample of each frame's mix. Where the
 * mix alone cannot tell, they ask for the current music, a voice's state or the traced reports.
 * Measuring moves the game on, so the order of the checks is part of each test.
 */
#include "framework/audio/GameSound.h"
#include "framework/audio/MusicDirector.h"
#include "framework/game/GameManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/AudioType.h"
#include "framework/types/EventMessageType.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/services/RemoteConfig.h"
#include "platform/time/Time.h"
#include "support/GameTest.h"
#include "support/MixProbe.h"

namespace {

/// The real game, its music made before it is first asked for. Every frame is mixed into `LastMix`.
class GameSoundTest : public GameTest {
public:
    using GameTest::Tap;

protected:
    GameSoundTest() {
        for (const char* loop : {"TitleMusic", "PlayMusic"}) ClipLibrary::Get(loop);
    }

    /// Of every frame in that many seconds.
    float LoudestOver(float seconds) {
        // Runs whole frames, so a span that is no multiple of a frame is rounded up. A span of 0
        // would run none and return 0.
        float loudest = 0;
        for (float passed = 0; passed < seconds; passed += FrameSeconds) {
            RunFrames();
            for (const float sample : AudioListener::Current().LastMix())
                loudest = std::max(loudest, std::fabs(sample));
        }
        return loudest;
    }
    // Half a frame makes the loop run exactly once: after one pass `passed` is a full frame, well
    // beyond the limit, with no rounding to worry about.
    float LoudestInNextFrame() { return LoudestOver(FrameSeconds / 2); }

    /// Starts a wave and waits until its banners are over and the music has faded in.
    void StartQuietWave() {
        StartEmptyWave();
        RunSeconds(2);
    }

    void OpenSettings() {
        Tap("SettingsButton");
        RunSeconds(0.5f);
    }
};

TEST_F(GameSoundTest, TheMusicFollowsTheGameState) {
    Launch();
    RunFrames();
    EXPECT_EQ(GameSound::CurrentMusic(), AudioType::TitleMusic);
    EXPECT_GT(LoudestOver(1.5f), 0.05f);

    StartEmptyWave();
    EXPECT_EQ(GameSound::CurrentMusic(), AudioType::PlayMusic);
    GameManager::Instance().Pause();
    RunFrames();
    EXPECT_EQ(GameSound::CurrentMusic(), AudioType::PlayMusic) << "a panel leaves it";

    GameManager::Instance().Resume();
    // A fresh launch is in this state too, but with the title music. The state alone does not
    // choose the music: what was playing before counts as well.
    GameManager::SetGameState(GameState::GameInitialized);
    RunFrames();
    EXPECT_EQ(GameSound::CurrentMusic(), AudioType::PlayMusic) << "the next wave's map";
    GameManager::SetGameState(GameState::GameFailed);
    RunFrames();
    EXPECT_EQ(GameSound::CurrentMusic(), AudioType::TitleMusic);

    Relaunch();
    EXPECT_EQ(GameSound::CurrentMusic(), AudioType::TitleMusic);
}

TEST_F(GameSoundTest, SoundOffSilencesEverythingAtOnceAndOnRestoresIt) {
    StartQuietWave();
    OpenSettings();
    GameSound::Play(AudioType::Button);
    EXPECT_GT(LoudestInNextFrame(), 0.1f);

    // The button's sound played above is still sounding here. The very next frame must be exactly
    // 0, so a fade-out would fail.
    Tap("SoundButton");
    EXPECT_EQ(LoudestInNextFrame(), 0) << "the music and the button's click alike";
    // A sound asked for while the switch is off must stay unheard for the whole second that
    // follows.
    GameSound::Play(AudioType::Button);
    EXPECT_EQ(LoudestOver(1), 0);

    Tap("SoundButton");
    RunFrames();
    EXPECT_GT(LoudestInNextFrame(), 0.02f) << "the music";
}

TEST_F(GameSoundTest, MusicOffMutesTheMusicAlone) {
    StartQuietWave();
    OpenSettings();
    Tap("MusicButton");
    // Gives the music half a second to fade before exact silence is demanded, unlike the sound
    // switch, which must act at once.
    RunSeconds(0.5f);
    EXPECT_EQ(LoudestOver(1), 0);
    GameSound::Play(AudioType::Button);
    EXPECT_GT(LoudestInNextFrame(), 0.1f);

    Tap("MusicButton");
    RunSeconds(0.5f);
    EXPECT_GT(LoudestOver(1), 0.05f);
}

// A held sound has one owner, and ends whichever way that owner lets go of it.
TEST_F(GameSoundTest, AHeldSoundLastsUntilItsOwnerReleasesReplacesOrDropsIt) {
    // With the music off, the held sound is tested on its own; the checks below follow voice ids,
    // not loudness.
    PrefManager::SetMusic(0);
    StartQuietWave();
    // Allows a released voice 0.3 s to fade. A longer fade would make these checks fail.
    const auto endsAfterItsFade = [this](VoiceId voice) {
        RunSeconds(0.3f);
        return !AudioListener::IsPlaying(voice);
    };

    HeldSound pull = GameSound::Hold(AudioType::Pull);
    // The id is copied out first, because the handle is empty as soon as it is released while the
    // voice may still be fading.
    const VoiceId first = pull.Voice();
    ASSERT_NE(first, 0u);
    RunSeconds(2);
    EXPECT_TRUE(AudioListener::IsPlaying(first)) << "held past the end of its clip";
    pull.Release();
    EXPECT_FALSE(pull);
    EXPECT_TRUE(endsAfterItsFade(first)) << "released";

    pull = GameSound::Hold(AudioType::Pull);
    const VoiceId replaced = pull.Voice();
    // The right-hand side runs first, so the new sound has started before the assignment lets go
    // of the old one.
    pull = GameSound::Hold(AudioType::BossWindUp, 2);
    EXPECT_TRUE(endsAfterItsFade(replaced)) << "replaced";
    EXPECT_TRUE(AudioListener::IsPlaying(pull.Voice()));

    const VoiceId moved = pull.Voice();
    { const HeldSound owner = std::move(pull); }
    EXPECT_TRUE(endsAfterItsFade(moved)) << "dropped by the owner it was moved to";
}

struct Stop {
    const char* name;
    void (*stop)(GameSoundTest&);
    // A plain function pointer takes only lambdas without captures, so they reach the game through
    // the fixture passed in. They stand outside the class, hence the public `Tap` in
    // `GameSoundTest`.
    void (*resume)(GameSoundTest&);
};

class GameStopTest : public GameSoundTest, public testing::WithParamInterface<Stop> {
protected:
    GameStopTest() {
        // Set before the wave is launched. Without music, the silence during a stop can be checked
        // as exactly 0.
        PrefManager::SetMusic(0);
        PrefManager::SetLevel(3);
        RemoteConfig::Set("interstitial_timeout", 1);
    }
};

// A world sound holds its place through the stop and goes on after it; a button is heard during it.
TEST_P(GameStopTest, HoldsTheWorldButNotAButton) {
    StartQuietWave();
    GameSound::Play(AudioType::SpikeLog);
    RunFrames(3);
    EXPECT_GT(LoudestInNextFrame(), 0.02f);

    GetParam().stop(*this);
    RunSeconds(0.5f);
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_EQ(LoudestOver(2), 0);
    GameSound::Play(AudioType::Button);
    EXPECT_GT(LoudestInNextFrame(), 0.1f);
    // Lets the button's sound die away, so that what is heard after the resume is the log. By now
    // its voice has waited 0.5 + 2 + 0.5 s, besides the measured button frame.
    RunSeconds(0.5f);

    GetParam().resume(*this);
    EXPECT_GT(LoudestOver(0.1f), 0.02f) << "the log rolls on";
}

INSTANTIATE_TEST_SUITE_P(EachStop, GameStopTest,
                         testing::Values(Stop{"APanel",
                                              [](GameSoundTest&) { GameManager::Instance().Pause(); },
                                              [](GameSoundTest&) { GameManager::Instance().Resume(); }},
                                         Stop{"AnAdvertisement",
                                              [](GameSoundTest&) {
                                                  GameManager::Instance().ShowInter(
                                                      EventMessageType::chapter_end_next_button,
                                                      EventMessageType::chapter_end_panel, [](bool) {},
                                                      [] {});
                                              },
                                              [](GameSoundTest& test) { test.Tap("SettingsButton"); }}),
                         [](const auto& info) { return info.param.name; });

struct SavedSwitch {
    const char* name;
    void (*save)();
};

class SavedSwitchTest : public GameSoundTest, public testing::WithParamInterface<SavedSwitch> {};

TEST_P(SavedSwitchTest, SilencesTheVeryFirstFrames) {
    // Saved before the launch, so the switch has to be read at start-up and in force before the
    // first frame is mixed.
    GetParam().save();
    Launch();
    EXPECT_THAT(AudioListener::Current().LastMix(), testing::Each(0.f)) << "the first frame's";
    EXPECT_EQ(LoudestOver(1), 0);
    EXPECT_EQ(GameSound::CurrentMusic(), AudioType::TitleMusic) << "playing, unheard";
}

INSTANTIATE_TEST_SUITE_P(Each, SavedSwitchTest,
                         testing::Values(SavedSwitch{"SoundOff", [] { PrefManager::SetSound(0); }},
                                         SavedSwitch{"MusicOff", [] { PrefManager::SetMusic(0); }}),
                         [](const auto& info) { return info.param.name; });

TEST_F(GameSoundTest, TheTapThatClosesAnAdvertisementIsNotHeardOverIt) {
    PrefManager::SetMusic(0);
    PrefManager::SetLevel(3);
    RemoteConfig::Set("interstitial_timeout", 1);
    StartQuietWave();
    GameManager::Instance().ShowInter(
        EventMessageType::chapter_end_next_button, EventMessageType::chapter_end_panel, [](bool) {}, [] {});
    RunSeconds(0.5f);
    ASSERT_TRUE(AudioListener::IsPaused());
    Tap("AdCloseButton");
    // The pause ends during this second, so the tap's click must not merely be put off until the
    // game is back.
    EXPECT_EQ(LoudestOver(1), 0);
    EXPECT_FALSE(AudioListener::IsPaused()) << "the game is back";
}

TEST_F(GameSoundTest, AFrameOfThirtyKillsStaysBelowFullScale) {
    StartQuietWave();
    // Five sounds for each of 30 kills, and the bomb, make 151 requests with no frame run between
    // them.
    for (int kill = 0; kill < 30; ++kill) {
        GameSound::Play(AudioType::EnemyHit, kill);
        GameSound::Play(AudioType::RagdollBlow);
        GameSound::Play(AudioType::ExperienceOrb);
        GameSound::Play(AudioType::Coin);
        GameSound::Play(AudioType::Lightning);
    }
    GameSound::Play(AudioType::Bomb);
    const float loudest = LoudestOver(1.5f);
    EXPECT_LT(loudest, 1);
    // The lower bound keeps the upper one from being met by a mix that is turned down to almost
    // nothing.
    EXPECT_GT(loudest, 0.3f);
}

TEST_F(GameSoundTest, BossesOfDifferentVoicesFallingAtOnceAreOneSoundButAThrowsHitsAreEachTheirOwn) {
    StartQuietWave();
    // Tracing starts after the wave has settled and is switched off again below, so that it does
    // not carry on past this test.
    AudioListener::SetTracing(true);
    for (const int voice : {0, 3, -2}) GameSound::Play(AudioType::BossDeath, voice);
    for (const int hit : {0, 1}) GameSound::Play(AudioType::EnemyHit, hit);
    // Long enough for the voices to end, as the counts are of ended ones. Five requests must come
    // to three: one boss and two hits.
    RunSeconds(3);
    const std::vector<VoiceReport> reports = AudioListener::TakeReports();
    AudioListener::SetTracing(false);
    EXPECT_EQ(MixProbe::Ended(reports, AudioType::BossDeath), 1);
    EXPECT_EQ(MixProbe::Ended(reports, AudioType::EnemyHit), 2);
}

}  // namespace
