/*
 * Drives the settings panel by taps during an empty wave: its switches, the pause it holds, and
 * the ways it leaves or reloads the scene. Opening it sets the time scale to 0, and closing it
 * sets the scale back to 1. Several tests raise a win or a revive around the opening, because
 * those also want to start time or change the map while the panel is up.
 */
#include "flow/panels/SettingPanelController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/services/Device.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "support/GameTest.h"

namespace {

class SettingPanelTest : public GameTest {
protected:
    SettingPanelTest() { StartEmptyWave(); }

    void Open() {
        Tap("SettingsButton");
        // A panel that has just come in does not take presses at once, so the tests wait before
        // they tap its buttons.
        RunSeconds(0.3f);
    }
};

TEST_F(SettingPanelTest, SwitchesTakeEffectAtOnceAndAfterARelaunch) {
    Open();
    for (const char* name : {"SoundButton", "MusicButton", "VibrateButton"}) Tap(name);
    // The first pass checks the switches right after the taps, the second checks what was loaded
    // after a relaunch. The panel is fetched anew in each pass because the relaunch replaces it.
    for (int launch = 0; launch < 2; ++launch) {
        const auto panel = SettingPanelController::Instance();
        EXPECT_EQ(AudioListener::Volume(), 0);
        EXPECT_FALSE(Haptics::IsEnabled());
        EXPECT_FALSE(panel->isMusicActive || panel->isHapticActive);
        EXPECT_EQ(panel->music.text->text, "OFF");
        Relaunch();
    }
    Open();
    Tap("SoundButton");
    EXPECT_EQ(AudioListener::Volume(), 1);
    EXPECT_TRUE(SettingPanelController::Instance()->isMusicActive) << "It follows the sound, not the music";
}

TEST_F(SettingPanelTest, ItPausesUntilClosedByItsButtonOrItsBackground) {
    Open();
    Tap("RateButton");
    // A tap on the dialog itself must not count as one on the background, so the pause holds until
    // the close button.
    Tap("Dialog");
    EXPECT_EQ(Device::OpenedUrls().size(), 1u);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("CloseButton");
    EXPECT_EQ(Time::Scale(), 1);

    Open();
    // This spot lies outside the dialog, on the background, which closes the panel just as the
    // button does.
    Tap(Vec2(270, 200));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SettingPanelController::Instance()->settingPanel->IsActive());
}

TEST_F(SettingPanelTest, NeitherAReviveNorTheNextWaveStartsTimeBehindIt) {
    ActionManager::OnRevive.Raise();
    Open();
    // Gives whatever the revive set going time to finish. None of it may set the time scale back
    // to 1 while the panel is open.
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("CloseButton");

    GameManager::Instance().GameWin.Raise();
    Open();
    RunSeconds(2);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("CloseButton");
    // The next wave did start behind the panel. Only the time scale waited for the close.
    EXPECT_EQ(GameManager::GameState(), GameState::WaveStarted);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(SettingPanelTest, RestartAndExitReloadWithAnEmptyHub) {
    for (const auto& [name, bypass] : {std::pair{"ExitButton", false}, {"RestartButton", true}}) {
        // This handler does nothing. It only marks the hub, so that finding no handlers after the
        // reload proves the hub was cleared.
        ActionManager::ControlSkillStatus.Attach([](bool) {});
        const auto before = SettingPanelController::Instance();
        Open();
        Tap(name);
        EXPECT_FALSE(before);
        EXPECT_FALSE(ActionManager::ControlSkillStatus.HasHandlers());
        // Both buttons reload the scene, but only a restart leaves the bypass flag set.
        EXPECT_EQ(PrefManager::IsByPass(), bypass);
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(SettingPanelTest, AWonWaveIsStoredBeforeRestartOrExit) {
    const Ref<GameManager> scenesManager = GameManager::Instance();
    Tap("SettingsButton");
    RunSeconds(EventSystem::EntranceLimitSeconds);  // Until its buttons can be pressed.
    scenesManager->GameWin.Raise();
    // The win is not stored yet, so both taps must do nothing. A reload now would lose the won
    // level.
    for (const char* name : {"RestartButton", "ExitButton"}) Tap(name);
    EXPECT_TRUE(scenesManager) << "the scene was reloaded";

    // The map sinks on real time, and hands over behind the panel.
    ASSERT_TRUE(RunUntil([] { return PrefManager::GetLevel() == 2; }));
    // Level 2 has been stored, so the same button works again and the reload keeps the progress.
    Tap("ExitButton");
    EXPECT_FALSE(scenesManager);
    EXPECT_EQ(PrefManager::GetLevel(), 2);
}

}  // namespace
