/*
 * Tests the experience bar and the panel that offers skills once the bar is full. Most tests store
 * a starting fill, start the game and raise the orb event, then look at the panel, the time scale
 * and the experience level. A fill above 1 holds several level-ups, which open one at a time. The
 * panel stops game time while it is open, and a choice lets it run again. Further tests cover
 * advertisements, failures, saving and damaged chapter files.
 */
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/levels/LevelManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/input/Screen.h"
#include "platform/services/AdNetwork.h"
#include "platform/services/RemoteConfig.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "skills/levelup/ExperienceController.h"
#include "skills/levelup/ExperienceLevelText.h"
#include "skills/levelup/SkillBoxButton.h"
#include "skills/levelup/SkillPanelController.h"
#include "skills/slots/SkillBar.h"
#include "support/ProgressTest.h"
#include "support/StoredFiles.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

class LevelUpTest : public ProgressTest {
protected:
    static float Fill() { return Scene::FindFirst<ExperienceController>()->FillAmount(); }
    static bool IsOpen() { return Shows("Offers"); }
    static std::vector<Ref<SkillBoxButton>> Boxes() { return Scene::FindAll<SkillBoxButton>(); }

    // Returns what one orb added to the bar, so tests can compare it with the wave's expected
    // share.
    static float CollectOrb() {
        const float before = Fill();
        ActionManager::OnExperienceCollect.Raise();
        return Fill() - before;
    }
    void StartWithFill(float fill) {
        // The fill must be stored before the start, which reads it.
        PrefManager::SetExperience(fill);
        StartWithProbes();
    }
    SkillType ChooseFirst() {
        // The boxes need time to appear before they take a tap. The offer is read before the tap,
        // because the choice closes the panel.
        RunSeconds(0.5f);
        const SkillType chosen = Boxes().at(0)->Offer()->skillType;
        Tap("SkillBox0");
        return chosen;
    }
};

TEST_F(LevelUpTest, AnOrbIsWorthItsShareOfTheWave) {
    RemoteConfig::Set("level_funnel", "S1-S2-G1-S3-FG1");
    // One value for each wave, in bars: all orbs of the first wave together fill half a bar. After
    // the third value the list starts again, so the fourth wave uses 0.5 once more.
    RemoteConfig::Set("experience_funnel", "0.5-0.25-9");
    StartWithProbes();
    // Returns a reference to the active level's own list, looked up anew on each call. It
    // therefore follows the current wave, and clearing it below really empties that wave.
    const auto groups = []() -> auto& {
        return GameManager::Instance().LevelManager().activeLevel->SyncroneWaveDatas();
    };
    // An orb's worth is cut down to thousandths, so it may fall short by almost 0.001: half a bar
    // over 30 enemies is 0.01667 and becomes 0.016.
    constexpr float CutToThousandths = 0.00101f;
    const auto share = [&](float bars) { return bars / VarnEnum::WaveEnemyCount(groups()); };
    EXPECT_NEAR(CollectOrb(), share(0.5f), CutToThousandths);
    WinWave();
    EXPECT_NEAR(CollectOrb(), share(0.25f), CutToThousandths);
    WinWave();
    EXPECT_NEAR(CollectOrb(), 0.001f, 1e-5f);
    WinWave();
    // Winning a wave stores the fill, so the saved value and the bar must agree here.
    EXPECT_FLOAT_EQ(PrefManager::GetExperience(), Fill());
    EXPECT_NEAR(CollectOrb(), share(0.5f), CutToThousandths) << "the curve starts over";

    groups().clear();
    ActionManager::OnWaveLoaded.Raise();
    EXPECT_NEAR(CollectOrb(), 0.001f, 1e-5f) << "a wave without enemies";
}

TEST_F(LevelUpTest, AFullBarStopsTheGameUntilASkillIsChosen) {
    // The first level-up uses 1 of the 2.4 bars, and the remaining 1.4 is enough for the next.
    StartWithFill(2.4f);
    CollectOrb();
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(Scene::FindFirst<ExperienceLevelText>()->GetComponent<Text>()->text,
              "LEVEL UP!\n<size=180><color=#ffcc00>2</color></size>");
    // An orb collected while the panel is open must not give another level.
    CollectOrb();
    EXPECT_EQ(ActionManager::ExperienceLevel(), 2);

    // Empties the list of events, so that the next read holds only those of the choice.
    TakeAnalytics();
    const SkillType chosen = ChooseFirst();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Slot(0).SkillData()->skillType, chosen);
    EXPECT_EQ(Scene::FindFirst<ExperienceController>()->experienceLevelText->text, "LVL2");
    const auto events = TakeAnalytics();
    EXPECT_THAT(events, Contains(HasSubstr(R"("process":"skill_purchase")")));
    EXPECT_THAT(events, Contains(HasSubstr(R"("final_experience_level":2)")));

    CollectOrb();
    EXPECT_TRUE(IsOpen()) << "the bar was still full";
}

TEST_F(LevelUpTest, OneFullBarGivesOneLevelUpHoweverOftenTheFingerIsLifted) {
    StartWithFill(1);
    // While the finger is down, a full bar does not open the panel.
    Press(Screen::Size() / 2.f);
    CollectOrb();
    RunFrames(5);
    EXPECT_FALSE(IsOpen());

    // Lifting the finger while the game is stopped must not open it either, however often the
    // event comes. It waits until the game continues, and then opens once.
    GameManager::SetGameState(GameState::GameStopped);
    Release();
    ActionManager::OnMouseUp.Raise();
    RunFrames(5);
    EXPECT_FALSE(IsOpen());
    GameManager::SetGameState(GameState::GameContinue);
    ChooseFirst();
    RunSeconds(0.2f);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(ActionManager::ExperienceLevel(), 2);
}

TEST_F(LevelUpTest, NoneOpensAfterAFinalFailure) {
    StartWithFill(1);
    // Stopping the game holds the level-up back, so the failure arrives while it is still waiting
    // and must cancel it.
    GameManager::SetGameState(GameState::GameStopped);
    CollectOrb();
    GameManager::Instance().GameFail.Raise();
    RunSeconds(0.2f);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(DataFolder::Current().Has("Chapter_1.json"));
}

TEST_F(LevelUpTest, TheNextWaveWaitsBehindThePanelAndTheChoiceIsSaved) {
    StartWithFill(1);
    WinUntilSaved();
    CollectOrb();
    // The next wave gets ready behind the panel, but game time must not move on from this value
    // until a skill is chosen.
    const double stoppedAt = Time::Now();
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().ExecuteGame(); }));
    RunSeconds(1);
    EXPECT_EQ(Time::Now(), stoppedAt);

    const SkillType chosen = ChooseFirst();
    EXPECT_EQ(Time::Scale(), 1);
    RunFrames(2);
    // This second grant falls in the running wave, so the restart drops it. The first choice, made
    // between waves, is kept at level 1.
    GrantSkill(chosen);
    RestartWithProbes();
    EXPECT_TRUE(Record(chosen).isPurchased);
    EXPECT_EQ(Record(chosen).skillLevel, 1) << "a choice during a wave counts only when that wave is won";
    EXPECT_EQ(ActionManager::ExperienceLevel(), 2);
}

TEST_F(LevelUpTest, AnInterstitialThatClosesOverThePanelLeavesTimeStopped) {
    // Both settings at 0 let the interstitial come on the very first win.
    RemoteConfig::Set("inter_starting_level", 0);
    RemoteConfig::Set("interstitial_timeout", 0);
    StartWithFill(1);
    AdNetwork& ads = AdNetwork::Current();
    ads.mode = AdNetwork::Mode::Interactive;
    GameManager::Instance().GameWin.Raise();
    CollectOrb();
    ASSERT_TRUE(RunUntil([&] { return ads.Showing() == AdFormat::Interstitial; }));
    // Closing the advertisement must not set time running again, because the panel underneath
    // still needs it stopped.
    ads.Dismiss();
    RunSeconds(0.2f);
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Time::Scale(), 0);
    ChooseFirst();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelUpTest, BoxesRegainTheirSizeAfterAHastyChoice) {
    StartWithFill(3);
    CollectOrb();
    // After three frames the boxes are still growing. The grant stands in for a quick choice, and
    // the next orb opens the panel again, where each box must reach full size.
    RunFrames(3);
    GrantSkill(SkillType::Orb);
    CollectOrb();
    RunSeconds(0.5f);
    ASSERT_EQ(Boxes().size(), 3u);
    for (const auto& box : Boxes()) EXPECT_THAT(box->GetTransform().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(LevelUpTest, OnlyBoxesWithAnOfferShowAndWithNoneTheGameGoesOn) {
    StartWithFill(3);
    // Without slots there is nothing to offer, so the panel stays shut and time keeps running.
    Scene::FindFirst<SkillPanelController>()->skillBars.clear();
    CollectOrb();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Time::Scale(), 1);

    // One purchased skill can still be upgraded, so just one box appears, showing level 2.
    Record(SkillType::CoolDown).isPurchased = true;
    CollectOrb();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0]->upgradedLevelTextPro->text, "2");
}

TEST_F(LevelUpTest, AnUnreadableChapterFileIsKeptAsideAndTheChapterStartsFresh) {
    const auto path = DataFolder::Current().PathOf("Chapter_1.json");
    // The first text breaks off and is not valid JSON. The others parse, but lack parts that a
    // chapter needs.
    for (const std::string damaged :
         {"{\"name\": [", "{\"name\": []}", "{\"name\": [{\"experienceLevel\": 4}]}",
          R"({"name": [{"chapterSkills": [{"skillType": 11}]}]})"}) {
        SCOPED_TRACE(damaged);
        WriteFile(path, damaged);
        Relaunch();
        TakeErrors();
        EXPECT_EQ(ActionManager::ExperienceLevel(), 1);
        EXPECT_THAT(ReadFile(path), HasSubstr("isPurchased"));
        std::vector<std::string> contents;
        // The folder is searched by content, so the test does not depend on the name given to the
        // copy.
        for (const auto& file : std::filesystem::directory_iterator(path.parent_path()))
            contents.push_back(ReadFile(file.path()));
        EXPECT_THAT(contents, Contains(damaged));
    }
}

}  // namespace
