/*
 * Plays the game through its waves and chapters and checks which level is loaded, what is saved
 * and which state the game is in. Most tests store a level or remote values, relaunch so that the
 * game reads them, then win, fail or step on and look at the map, the preferences and the
 * chapter's file. Chapters are counted through a main order of levels and then a loop order that
 * repeats. Some changes reload the scene, which replaces the manager, so tests hold a reference to
 * the old one to see it go.
 */
#include "flow/map/LevelController.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/managers/MaterialManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/storage/Assets.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Time.h"
#include "support/GameTest.h"
#include "support/StoredFiles.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class GameFlowTest : public GameTest {
protected:
    // Fetched anew at each call, because a relaunch or a scene reload replaces the manager and a
    // kept reference would go stale.
    static GameManager& Game() { return GameManager::Instance(); }
    static LevelManager& Levels() { return Game().LevelManager(); }

    void SetRemoteValues(std::string_view json) {
        // Written before the relaunch, so that the new start finds it. A level stored beforehand
        // takes effect in the same relaunch.
        WriteFile(dataFolder.Path() / "remote_config.json", json);
        Relaunch();
    }
    void LaunchAt(int level) {
        PrefManager::SetLevel(level);
        Relaunch();
    }

    std::filesystem::path ChapterFile(int chapter) const {
        return dataFolder.Path() / (LevelManager::ChapterFileName(chapter) + ".json");
    }
    void SaveChapterInProgress(int chapter) {
        WriteFile(ChapterFile(chapter), R"({"name": [{"experienceLevel": 2, "chapterSkills": []}]})");
        // Health 40 and experience 0.5 differ from the 100 and 0 of a fresh chapter, so a reset
        // can be told from values left alone.
        PrefManager::SetBaseHealth(40);
        PrefManager::SetExperience(0.5f);
    }

    /// How many money holders each spawn group has beyond its asset's.
    static std::vector<int> AddedMoneyHolders(const std::string& assetName) {
        // Loads the asset afresh to learn how many entries each group had. Added entries are
        // expected at the end: with 4 in the asset and 6 in the running level, the last 2 are
        // looked at.
        const LevelScriptable asset(assetName);
        std::vector<int> added;
        for (std::size_t i = 0; i < asset.SyncroneWaveDatas().size(); ++i) {
            const auto& entries = Levels().activeLevel->SyncroneWaveDatas()[i].waveEnemies;
            const auto extra = std::span(entries).subspan(asset.SyncroneWaveDatas()[i].waveEnemies.size());
            added.push_back(
                static_cast<int>(std::ranges::count(extra, WaveEnemies{EnemyType::EnemyDiamond, 1})));
        }
        return added;
    }
};

TEST_F(GameFlowTest, TheStoredLevelPicksTheWave) {
    struct Case {
        int level;
        const char* map;
        int chapter, place;
    };
    // With 15 levels to a chapter, level 92 has 91 before it: 91 / 15 = 6 whole chapters and 1
    // over, so chapter 7, place 2. The main order's 3 chapters end at level 45, so 46 is the first
    // of the loop order.
    for (const Case& test : {Case{1, "StandardLevel 1 Map", 1, 1}, Case{5, "GiantLevel 1 Map", 1, 5},
                             Case{30, "GiantLevel 6 Map", 2, 15}, Case{46, "StandardLevel 37 Map", 4, 1},
                             Case{92, "StandardLevel 38 Map", 7, 2}}) {
        SCOPED_TRACE(test.level);
        LaunchAt(test.level);

        EXPECT_EQ(Map().Object().name, test.map);
        EXPECT_EQ(Map().ActiveLevelFunnelData.chapterIndex, test.chapter);
        EXPECT_EQ(Map().ActiveLevelFunnelData.chapterLevelIndex, test.place);
        EXPECT_EQ(Levels().ChapterTotalLevelCount(), 15);
        EXPECT_EQ(Levels().TotalChapterCount(), 3);
    }
}

TEST_F(GameFlowTest, AMissingLevelFallsBackToTheLoopOrder) {
    PrefManager::SetLevel(2);
    SetRemoteValues(R"({"level_funnel": "S1-S999-FG3", "loop_level_funnel": "S5-S6-S7-FG3"})");

    // Level 2 asks for S999, which does not exist, and gets the loop order's second place, S6. The
    // count is then the loop's 4, not the main order's 3.
    EXPECT_EQ(Map().Object().name, "StandardLevel 6 Map");
    EXPECT_EQ(Levels().ChapterTotalLevelCount(), 4);
}

TEST_F(GameFlowTest, TheLoopOrderStartsOverAfterTheMainOneWhateverTheirLengths) {
    SetRemoteValues(R"({"level_funnel": "S1-S2-S3-FG3", "loop_level_funnel": "S5-S6-FG4"})");
    struct Case {
        int level;
        const char* map;
        int chapter, place;
    };
    // The main order has 4 levels and the loop 3. Level 12 is the 8th after the main order: two
    // whole loops make chapters 2 and 3, which leaves place 2 of chapter 4.
    for (const Case& test : {Case{5, "StandardLevel 5 Map", 2, 1}, Case{7, "GiantLevel 4 Map", 2, 3},
                             Case{8, "StandardLevel 5 Map", 3, 1}, Case{12, "StandardLevel 6 Map", 4, 2}}) {
        SCOPED_TRACE(test.level);
        LaunchAt(test.level);

        EXPECT_EQ(Map().Object().name, test.map);
        EXPECT_EQ(Map().ActiveLevelFunnelData.chapterIndex, test.chapter);
        EXPECT_EQ(Map().ActiveLevelFunnelData.chapterLevelIndex, test.place);
    }

    // Level 6 is place 2 of chapter 2, whose first level is 5.
    LaunchAt(6);
    StartEmptyWave();
    Game().GameFail.Raise();
    EXPECT_EQ(PrefManager::GetLevel(), 5) << "back to the first wave of the same chapter";
}

TEST_F(GameFlowTest, MoneyHoldersJoinLaterWavesButNoGiants) {
    PrefManager::SetLevel(3);
    SetRemoteValues(R"({"level_funnel": "S1-S2-S3-S4-G1-S5-B1-FG3"})");
    struct Case {
        int level;
        const char* asset;
        int holders;
    };
    for (const Case& test : {Case{4, "StandardLevel 4", 0}, Case{5, "GiantLevel 1", 0},
                             Case{6, "StandardLevel 5", 2}, Case{7, "BonusLevel 1", 7}}) {
        SCOPED_TRACE(test.asset);
        LaunchAt(test.level);

        const std::vector<int> added = AddedMoneyHolders(test.asset);
        EXPECT_EQ(std::accumulate(added.begin(), added.end(), 0), test.holders);
        // Groups may differ by one holder where the number does not divide evenly: 7 over 3 groups
        // would be 3, 2 and 2.
        EXPECT_LE(std::ranges::max(added) - std::ranges::min(added), 1) << "spread evenly over the groups";
    }

    // The whole file is replaced, so the order of levels has to be given again beside the new
    // count.
    SetRemoteValues(
        R"({"level_funnel": "S1-S2-S3-S4-G1-S5-B1-FG3", "chibi_with_diamond_count_normal_level": -1})");
    LaunchAt(6);
    EXPECT_THAT(AddedMoneyHolders("StandardLevel 5"), testing::Each(0)) << "a count below 0 adds none";
}

TEST_F(GameFlowTest, AChangeOfStateIsAnnouncedFirstAndSetsTheTimeScale) {
    Launch();
    std::vector<std::pair<GameState, GameState>> changes;
    // The handler reads the current state while it is told the next one. The pairs come out as old
    // and new only if the announcement precedes the change.
    ActionManager::OnGameStateChanged.Attach(
        [&](GameState next) { changes.emplace_back(GameManager::GameState(), next); });

    GameManager::SetGameState(GameState::GameStopped);
    EXPECT_EQ(Time::Scale(), 0);
    // Setting the state it already has must announce nothing: three calls leave two entries.
    GameManager::SetGameState(GameState::GameStopped);
    GameManager::SetGameState(GameState::GameContinue);
    EXPECT_EQ(Time::Scale(), 1);

    EXPECT_THAT(changes, ElementsAre(std::pair(GameState::GameInitialized, GameState::GameStopped),
                                     std::pair(GameState::GameStopped, GameState::GameContinue)));
}

TEST_F(GameFlowTest, APauseResumesWhatItFound) {
    Launch();
    Game().Pause();
    Game().Resume();
    // This pause began in GameInitialized, yet it ends in GameContinue. The one below began in a
    // stopped game and must leave it stopped.
    EXPECT_EQ(GameManager::GameState(), GameState::GameContinue);

    GameManager::SetGameState(GameState::GameStopped);  // as the revive offer does
    Game().Pause();
    Game().Resume();
    EXPECT_EQ(GameManager::GameState(), GameState::GameStopped);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(GameFlowTest, AdvancesFailsAndStartsTheChapterOver) {
    LaunchAt(17);
    SaveChapterInProgress(2);
    EXPECT_FALSE(Game().ExecuteGame());
    StartEmptyWave();
    EXPECT_TRUE(Game().ExecuteGame());
    // Turns false once the manager is destroyed. It tells a wave that goes on in the same scene
    // from a reload.
    const Ref<GameManager> firstManager = Game();

    WinWave();
    EXPECT_EQ(PrefManager::GetLevel(), 18);
    EXPECT_EQ(Map().Object().name, "StandardLevel 15 Map");
    EXPECT_TRUE(firstManager && Game().ExecuteGame()) << "the next wave plays in the same scene";
    EXPECT_TRUE(std::filesystem::exists(ChapterFile(2)));

    // Nobody takes up the offer of a revive.
    ActionManager::OnEnemyHitBase.Raise(EventMessageType::chibi_enemy, 1000);
    ASSERT_TRUE(RunUntil([] { return GameManager::GameState() == GameState::GameFailed; }, 20));
    EXPECT_FALSE(Game().ExecuteGame());
    EXPECT_FALSE(std::filesystem::exists(ChapterFile(2)));
    std::vector<std::string> waveEvents = TakeAnalyticsNames();
    // Keeps the wave events of one channel, so chapter events and other services do not disturb
    // the expected order.
    std::erase_if(waveEvents, [](const std::string& line) {
        return !line.starts_with("social") || !line.ends_with("_wave");
    });
    EXPECT_THAT(waveEvents, ElementsAre("social started_wave", "social completed_wave", "social started_wave",
                                        "social failed_wave"));

    Game().RestartLevel();
    // The reload needs frames to run before the old manager is gone and the new map can be looked
    // at.
    RunFrames();
    EXPECT_FALSE(firstManager);
    EXPECT_FALSE(Game().IsGameStarted());
    EXPECT_EQ(Map().Object().name, "StandardLevel 13 Map");

    // The engine is taken down first, so the values are checked in the file and not in memory.
    // Level 16 is the first of chapter 2.
    engine.reset();
    const JsonNode prefs = JsonNode::Parse(ReadFile(dataFolder.Path() / "prefs.json"), "prefs.json");
    EXPECT_EQ(prefs["Level"].Int(), 16);
    EXPECT_EQ(prefs["BaseHealth"].Float(), 100);
    EXPECT_EQ(prefs["Experience"].Float(), 0);
}

TEST_F(GameFlowTest, AFailureAtTheStartingLevelOfInterstitialsSwitchesThemOn) {
    // 3 has to come first. The switch is a saved preference, so after a failure at 2 it would
    // already be on when 3 is tried.
    for (const int level : {3, 2}) {
        LaunchAt(level);
        StartEmptyWave();
        Game().GameFail.Raise();

        EXPECT_EQ(PrefManager::GetInterActivated(), level == 2);
        EXPECT_EQ(PrefManager::GetLevel(), 1);
    }
}

TEST_F(GameFlowTest, AFinalGiantEndsTheChapterAndReloadsTheScene) {
    LaunchAt(15);
    SaveChapterInProgress(1);
    StartEmptyWave();
    const Ref<GameManager> firstManager = Game();
    // Stays empty if the event is never raised, and then fails the comparison below. The event
    // must come while the state is still GameStarted.
    std::optional<GameState> stateAtChapterEnd;
    ActionManager::OnChapterFinish.Attach([&] { stateAtChapterEnd = GameManager::GameState(); });

    Levels().TestGameWin();
    EXPECT_EQ(stateAtChapterEnd, GameState::GameStarted);
    EXPECT_EQ(GameManager::GameState(), GameState::ChapterCompleted);

    Game().NextLevel();
    RunFrames();
    // Going on from a chapter's end replaces the manager, whereas a win within a chapter keeps it.
    EXPECT_FALSE(firstManager);
    EXPECT_EQ(Map().ActiveLevelFunnelData.chapterIndex, 2);
    EXPECT_EQ(Game().MaterialManager().colorSet.colorTheme, ColorTheme::Chapter2);
    EXPECT_FALSE(std::filesystem::exists(ChapterFile(1)));
    EXPECT_EQ(PrefManager::GetBaseHealth(), 100);
    EXPECT_THAT(TakeAnalyticsNames(), Contains("social completed_chapter"));
}

TEST_F(GameFlowTest, ALeftOverSaveOfThePreviousChapterResetsTheBaseOnce) {
    // Saved before the launch, unlike in the tests above, so that the start at level 16 finds the
    // file of chapter 1.
    SaveChapterInProgress(1);
    LaunchAt(16);
    EXPECT_FALSE(std::filesystem::exists(ChapterFile(1)));
    EXPECT_EQ(PrefManager::GetBaseHealth(), 100);

    // The file is gone now, so the next start has no reason to reset and must keep the 55.
    PrefManager::SetBaseHealth(55);
    Relaunch();
    EXPECT_EQ(PrefManager::GetBaseHealth(), 55);
}

TEST_F(GameFlowTest, GoingBackStopsAtTheFirstLevel) {
    LaunchAt(2);
    // The first step goes from level 2 to 1; the second, taken at level 1, must stay there.
    for (int i = 0; i < 2; ++i) {
        Game().PreviousLevel();
        RunFrames();
        EXPECT_EQ(Map().Object().name, "StandardLevel 1 Map");
    }
}

using GameStartUpTest = EngineTest;

TEST_F(GameStartUpTest, MissingAssetsAreNamedAndTheRestStillStarts) {
    const TemporaryFolder assets;
    std::filesystem::copy(Assets::PathOf("ScriptableManagers"), assets.Path() / "ScriptableManagers");
    std::filesystem::remove(assets.Path() / "ScriptableManagers/SpriteManager.json");
    // Has to be in place before the first call of `Instance()` below, and is lifted before the
    // folder is removed.
    const Assets::FolderOverride withoutLevels(assets.Path());

    GameManager& game = GameManager::Instance();

    // No level files were copied. StandardLevel 37, the loop order's first level, is the fallback
    // for the first wave, and it is the one level named when that is missing too.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SpriteManager"), HasSubstr("StandardLevel 37")));
    // A missing manager asset does not stop the start; it throws when it is asked for.
    EXPECT_THROW(game.SpriteManager(), AssetError);
    GameManager::SetGameState(GameState::GameStopped);
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
