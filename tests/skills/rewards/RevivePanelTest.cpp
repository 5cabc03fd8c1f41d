/*
 * Tests the offer to revive after the base falls. Each test chooses how advertisements behave,
 * starts an empty wave, destroys the base and counts the failures and revivals raised. An offer
 * must end in one of the two, by a finished advertisement or by a skipped one or the end of the
 * countdown.
 */
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/RemoteConfig.h"
#include "platform/time/Time.h"
#include "skills/rewards/RevivePanel.h"
#include "support/GameTest.h"

namespace {

class RevivePanelTest : public GameTest {
protected:
    void Start(AdNetwork::Mode ads) {
        // The wave comes first, because the panel is looked up in the scene that it starts.
        StartEmptyWave();
        AdNetwork::Current().mode = ads;
        panel = Scene::FindFirst<RevivePanel>();
        GameManager::Instance().GameFail.Attach([this] { ++failures; });
        ActionManager::OnRevive.Attach([this] { ++revivals; });
    }
    void DestroyBase() {
        // One hit of 1000 is enough to bring the base down.
        ActionManager::OnEnemyHitBase.Raise(EventMessageType::chibi_enemy, 1000);
        RunSeconds(0.2f);
    }
    bool IsOpen() const { return panel->revivePanelGO->IsActive(); }

    Ref<RevivePanel> panel;
    int failures = 0;
    int revivals = 0;
};

TEST_F(RevivePanelTest, WithoutAnAdvertisementTheCountdownRunsOutAndFailsOnce) {
    Start(AdNetwork::Mode::None);
    DestroyBase();
    EXPECT_EQ(Time::Scale(), 0);
    const double openedAt = Time::RealNow();
    Tap("ReviveButton");
    EXPECT_TRUE(Scene::FindObject("Toast")->IsActive());
    // The tap above has already used some real time, so only the rest up to 4.9 seconds is run.
    // The panel must still be open then, and closed 0.4 seconds later.
    RunSeconds(4.9f - static_cast<float>(Time::RealNow() - openedAt));
    EXPECT_TRUE(IsOpen());
    RunSeconds(0.4f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(GameManager::GameState(), GameState::GameFailed);

    // A second failure event after the final one must not be counted again.
    ActionManager::OnGameFail.Raise();
    EXPECT_EQ(failures, 1);
}

TEST_F(RevivePanelTest, APressBeforeAShortCountdownEndsCancelsIt) {
    RemoteConfig::Set("revive_offer_time", 1);
    Start(AdNetwork::Mode::Interactive);
    DestroyBase();
    Tap("ReviveButton");
    // Runs past both the one-second countdown and the whole advertisement, so a countdown that was
    // not cancelled would have failed the wave.
    RunSeconds(AdNetwork::RewardedSeconds + 1.5f);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(revivals, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RevivePanelTest, ASkippedAdvertisementFailsTheWave) {
    Start(AdNetwork::Mode::Skip);
    DestroyBase();
    RunSeconds(1);
    Tap("ReviveButton");
    RunSeconds(6);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(revivals, 0);
}

TEST_F(RevivePanelTest, TheLastOfSeveralOffersIsMarkedAndThenThereAreNone) {
    RemoteConfig::Set("revive_activate_count", 2);
    Start(AdNetwork::Mode::Finish);
    // Two offers are allowed, and only the second is marked as the last. Each is accepted, so the
    // base can fall again.
    for (const bool isLast : {false, true}) {
        DestroyBase();
        EXPECT_EQ(panel->lastChanceGO->IsActive(), isLast);
        Tap("ReviveButton");
        RunSeconds(1.5f);
    }
    // The third fall finds no offer left and fails at once.
    DestroyBase();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(revivals, 2);
    EXPECT_EQ(failures, 1);
}

TEST_F(RevivePanelTest, ItWaitsForAnotherPanelAndThenCoversTheSettingsButton) {
    Start(AdNetwork::Mode::None);
    Tap("SettingsButton");
    // Raised twice while the settings are open: the offer waits, and a single one opens once they
    // close.
    ActionManager::OnGameFail.Raise();
    ActionManager::OnGameFail.Raise();
    RunSeconds(1);
    EXPECT_FALSE(IsOpen());

    Tap("CloseButton");
    EXPECT_TRUE(IsOpen());
    Tap("SettingsButton");
    EXPECT_FALSE(Scene::FindObject("SettingsPopUp")->IsActive());
    EXPECT_EQ(failures, 0);
}

}  // namespace
