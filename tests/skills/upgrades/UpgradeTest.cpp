/*
 * Checks the Count, Range and Income upgrades through the real game: a test plants money or save
 * files, launches, taps cards, and compares the records in memory with what a relaunch or the
 * files give back. Memory and disk are checked apart, because a purchase can hold in one and be
 * missing from the other. The price and upgrade rules are also called directly, for values that
 * play would take long to reach.
 */
#include "flow/money/Earnings.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/hub/SavedUpgrade.h"
#include "framework/saves/DataManager.h"
#include "framework/saves/PrefManager.h"
#include "framework/types/OfferDataScriptable.h"
#include "platform/services/AdNetwork.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "skills/upgrades/UpgradeButton.h"
#include "skills/upgrades/UpgradeRules.h"
#include "skills/upgrades/UpgradeSave.h"
#include "support/GameTest.h"
#include "support/OwnPermissionsOnly.h"
#include "support/StoredFiles.h"

namespace {

using enum UpgradeType;

class UpgradeTest : public GameTest {
protected:
    static const UpgradeData& Record(UpgradeType type) { return *SavedUpgrade(type); }
    static UpgradeButton& Card(const char* name) {
        return *Scene::FindObject(name)->GetComponent<UpgradeButton>();
    }
    static bool PanelShows() { return Scene::FindObject("UpgradePanel")->IsActive(); }

    void StoreLegacySave(const JsonDatas& old) {
        ASSERT_TRUE(files.WriteJson(old, WriteMode::Replace, {.encrypted = true}));
    }

    DataManager files;
};

TEST_F(UpgradeTest, PricesFollowTheFormulaAndRangeIsCapped) {
    Launch();
    const std::pair<UpgradeType, std::vector<int>> ladders[] = {
        {Count, {1000, 1130, 1190}}, {Range, {50, 65, 65, 70, 70}}, {Income, {100, 115, 115, 120, 120}}};
    for (const auto& [type, prices] : ladders) {
        // Raised before each call, so the first price is for level 1: Range costs 50 at level 1,
        // 65 at levels 2 and 3, and 70 at levels 4 and 5.
        int level = 0;
        for (const int price : prices)
            EXPECT_EQ(UpgradeRules::Price({.type = type, .level = ++level}), price);
    }
    EXPECT_EQ(UpgradeRules::Price({.type = Fever, .cost = 13}), 15);
    constexpr int Most = std::numeric_limits<int>::max();
    EXPECT_EQ(UpgradeRules::Price({.type = Range, .level = Most}), Most);

    // At the 175 that a first Range purchase adds, 11400 would pass 11500 on the first upgrade;
    // the value stops there while the level goes on from 40 to 42.
    const UpgradeData capped = UpgradeRules::Upgraded(UpgradeRules::Upgraded({Range, 11400, 0, 40}));
    EXPECT_EQ(capped.value, 11500);
    EXPECT_EQ(capped.level, 42);
}

TEST_F(UpgradeTest, TheFirstMoneyBuysRangeOnceAndThePurchaseIsKept) {
    Launch();
    const float firstRange = Record(Range).value;
    EXPECT_EQ(PrefManager::GetMoney(), 50);
    Tap("RangeCard");
    EXPECT_FALSE(GameManager::Instance().IsGameStarted());
    EXPECT_EQ(Card("RangeCard").upgradeLevelText->text, "lvl 2");
    EXPECT_THAT(TakeAnalytics(), testing::Contains(testing::HasSubstr(
                                     R"("amount":-50,"final_amount":0,"source":"upgrade_range_button")")));

    Relaunch();
    EXPECT_EQ(PrefManager::GetMoney(), 0);
    EXPECT_EQ(Record(Range), (UpgradeData{Range, firstRange + 175, 65, 2}));
}

TEST_F(UpgradeTest, ShortOfMoneyOnlyAFinishedAdvertisementUpgrades) {
    PrefManager::SetMoney(70);
    Launch();
    EXPECT_TRUE(Card("IncomeCard").rwButtonGO->IsActive());
    EXPECT_FALSE(Card("IncomeCard").upgradePriceText->IsEnabled());

    using enum AdNetwork::Mode;
    for (const auto mode : {None, Fail, Skip, Finish}) {
        // Checked before each tap, so each pass tests the outcome of the mode before it; what
        // Finish gives is checked after the loop.
        EXPECT_EQ(Record(Income).level, 1);
        AdNetwork::Current().mode = mode;
        Tap("IncomeCard");
        RunFrames(5);
    }
    EXPECT_EQ(Record(Income).level, 2);
    EXPECT_FLOAT_EQ(Record(Income).value, 1.01f);
    EXPECT_EQ(PrefManager::GetMoney(), 70);
    EXPECT_THAT(TakeAnalytics(), testing::Not(testing::Contains(testing::HasSubstr("transaction"))));
}

TEST_F(UpgradeTest, CountStopsAtItsMaximumAndIsNeverRewarded) {
    PrefManager::SetMoney(5000);
    Launch();
    // The three prices add up to 3320 and lead to level 4, so the fourth tap must neither charge
    // nor upgrade.
    for (int tap = 0; tap < 4; ++tap) Tap("CountCard");
    EXPECT_EQ(Record(Count).level, 4);
    EXPECT_EQ(PrefManager::GetMoney(), 5000 - 1000 - 1130 - 1190);
    EXPECT_EQ(Card("CountCard").upgradePriceText->text, "MAX");

    // More than the 1680 left, so that only the maximum level can be what keeps the reward button
    // away.
    PrefManager::ChangeMoney(-5000);
    EXPECT_FALSE(Card("CountCard").IsRWButton());
}

TEST_F(UpgradeTest, ASaveIsCompletedAndItsCountLevelClamped) {
    // Levels outside 1 to 4 go to the nearer end: 9 becomes 4 and -2 becomes 1.
    for (const auto& [stored, used] : {std::pair{9, 4}, {-2, 1}}) {
        files.WriteJson(UpgradeData{Count, 0, 0, stored}, WriteMode::Replace);
        Relaunch();
        EXPECT_EQ(Record(Count).level, used);
        // The file held one record; loading adds the two missing types and writes them back.
        EXPECT_EQ(files.ReadJson<UpgradeData>()->size(), 3u);
    }
}

TEST_F(UpgradeTest, OnlyTheFirstRecordOfATypeCountsAndNoLevelOverflows) {
    constexpr int largest = std::numeric_limits<int>::max();
    files.WriteJson(std::vector<UpgradeData>{{Count, 0, 0, 3}, {Count, 0, 0, 1}}, WriteMode::Replace);
    Launch();
    EXPECT_EQ(ActionManager::SavedUpgradeJSONData().size(), 3u);
    EXPECT_EQ(Record(Count).level, 3);

    // A legacy level gains one when it is taken over, as 2 becomes 3, which at the largest int
    // would wrap to a negative level.
    StoreLegacySave({.forceLevel = largest, .transformLevel = largest});
    Relaunch();
    EXPECT_EQ(Record(Count).level, 4);
    EXPECT_GT(UpgradeRules::Upgraded(Record(Range)).level, 1);
}

TEST_F(UpgradeTest, MoneyIsNeverGoneWithoutItsUpgrade) {
    PrefManager::SetMoney(500);
    Launch();
    // Puts the 500 on disk, as the state that the relaunch below must find.
    Preferences::Flush();
    // The upgrade cannot replace a folder that holds something.
    const auto obstacle = dataFolder.Path() / "UpgradeData.json";
    // A file at this path has to go before a folder can take its place.
    std::filesystem::remove(obstacle);
    std::filesystem::create_directories(obstacle / "in the way");
    Tap("RangeCard");
    // Neither a level restart nor a second of frames may save the lowered money while the upgrade
    // is unsaved.
    GameManager::Instance().RestartLevel();
    RunSeconds(1);
    EXPECT_EQ(Record(Range).level, 2);
    EXPECT_EQ(PrefManager::GetMoney(), 450);

    Relaunch();
    EXPECT_EQ(Record(Range).level, 1);
    EXPECT_EQ(PrefManager::GetMoney(), 500);
}

TEST_F(UpgradeTest, APriceFollowsItsUpgradeToTheDiskInTheSameFrame) {
    PrefManager::SetMoney(500);
    Launch();
    Preferences::Flush();
    Tap("RangeCard");
    ASSERT_EQ(PrefManager::GetMoney(), 450);
    // No further frame runs: the writer has had the money since the purchase.
    for (int waits = 0;
         waits < 1000 && ReadFile(dataFolder.Path() / "prefs.json").find("450") == std::string::npos; ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_THAT(ReadFile(dataFolder.Path() / "prefs.json"), testing::HasSubstr("\"Money_Float\": 450"));
    EXPECT_EQ(files.ReadJson<UpgradeData>()->at(1).level, 2);
}

TEST_F(UpgradeTest, AnUpgradeSaveOutOfReachKeepsItsLevels) {
    ASSERT_TRUE(files.WriteJson(std::vector<UpgradeData>{{Range, 350, 65, 3}}, WriteMode::Replace));
    RestartEngine();  // A run that has not read it yet.
    const auto path = dataFolder.Path() / "UpgradeData.json";
    const std::string paid = ReadFile(path);
    std::filesystem::permissions(path, std::filesystem::perms::none);
    {
        const OwnPermissionsOnly phone;
        Launch();
        EXPECT_EQ(Record(Range).level, 1);
        // Gives the game time to write its defaults over the file, which it must not do.
        RunFrames(2);
    }
    std::filesystem::permissions(path,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(ReadFile(path), paid);
    EXPECT_THAT(log.messages,
                testing::Contains(testing::HasSubstr("UpgradeData.json cannot be read just now")));

    Relaunch();
    EXPECT_EQ(Record(Range).level, 3);
}

TEST_F(UpgradeTest, ValuesBeyondAnyPlayAreBroughtWithinBounds) {
    ASSERT_TRUE(files.WriteJson(std::vector<UpgradeData>{{Range, 1e30f, 65, 3}, {Income, 3e38f, 100, 2}},
                                WriteMode::Replace));
    Launch();
    EXPECT_EQ(Record(Range).value, UpgradeRules::MaxRange);
    EXPECT_EQ(Record(Income).value, UpgradeRules::MaxIncome);
    const float before = PrefManager::GetMoney();
    // The credit is multiplied by the income. With 3e38 left unbounded, twice that would pass the
    // largest float, about 3.4e38, and make the money infinite.
    Earnings::Credit(2);
    EXPECT_EQ(PrefManager::GetMoney(), before + 2 * UpgradeRules::MaxIncome);
    EXPECT_EQ(UpgradeRules::Upgraded(Record(Income)).value, UpgradeRules::MaxIncome);
}

TEST_F(UpgradeTest, ADamagedSaveGivesTheDefaults) {
    WriteFile(dataFolder.Path() / "UpgradeData.json", R"({"name": [)");
    WriteFile(dataFolder.Path() / "JsonDatas.json", "?");
    Launch();
    EXPECT_EQ(Record(Range).level, 1);
    EXPECT_EQ(files.ReadJson<UpgradeData>()->size(), 3u);
}

TEST_F(UpgradeTest, TheLegacySaveGoesOnlyOnceTheNewOneIsWritten) {
    StoreLegacySave({.fireForce = 6000, .capacity = 1.5f, .forceLevel = 2, .capacityLevel = 5});
    const auto obstacle = dataFolder.Path() / "UpgradeData.json";
    std::filesystem::create_directories(obstacle / "in the way");
    Launch();
    TakeErrors();
    EXPECT_TRUE(std::filesystem::exists(dataFolder.Path() / "JsonDatas.json"));

    std::filesystem::remove_all(obstacle);
    // The write works now, and only then may the legacy file go.
    Relaunch();
    EXPECT_FALSE(files.HasJSONData<JsonDatas>());
    // This launch has the new save alone to read, so it shows what was carried over: forceLevel 2
    // became level 3 and capacityLevel 5 became level 6.
    Relaunch();
    EXPECT_EQ(Record(Count).level, 1);
    EXPECT_EQ(Record(Range), (UpgradeData{Range, 6000, 65, 3}));
    EXPECT_EQ(Record(Income), (UpgradeData{Income, 1.5f, 120, 6}));
}

TEST_F(UpgradeTest, ALegacySaveThatFailsToGoDoesNotUndoLaterPurchases) {
    Launch();
    Preferences::Flush();
    Disk& disk = DataFolder::Current().GetDisk();
    // Fails the first disk operation of a load, then the second, and so on, until a load ends
    // before reaching the one set to fail. The number of operations need not be known.
    for (int operation = 1;; ++operation) {
        StoreLegacySave({.forceLevel = 2});
        UpgradeSave save;
        disk.FailOperation(operation, false);
        save.Load({});
        if (!disk.HasFailed()) break;
        disk.StopFailing();

        // The legacy file may still be there. Were it read again, the level would be back at 3,
        // from forceLevel 2, instead of 9.
        save.saveDatas.at(1).level = 9;
        save.Write();
        save.Load({});
        EXPECT_EQ(save.saveDatas.at(1).level, 9) << operation;
    }
    disk.StopFailing();
    TakeErrors();
}

TEST_F(UpgradeTest, ThePanelHidesWhileAimingButNotUnderAPressOnACard) {
    StartEmptyWave();
    Press(ScreenCenterOf(*Card("RangeCard").GetComponent<RectTransform>()));
    RunFrames(5);
    EXPECT_TRUE(PanelShows());
    Release();
    EXPECT_EQ(Record(Range).level, 2);

    Press({270, 600});
    RunSeconds(1);
    EXPECT_FALSE(PanelShows());
    Release();
    // The panel returns between 0.5 and 0.7 seconds after the release, not counting the frame that
    // the release itself runs.
    RunSeconds(0.5f);
    EXPECT_FALSE(PanelShows());
    RunSeconds(0.2f);
    EXPECT_TRUE(PanelShows());
}

TEST_F(UpgradeTest, NoEarlierReleaseShowsTheCardsWhileAiming) {
    StartEmptyWave();
    Throw();
    ActionManager::OnMouseUp.Raise();
    Press({270, 600});
    // Longer than the 0.7 seconds within which a release brings the panel back, so a delayed
    // return left over from an earlier release would show.
    RunSeconds(0.8f);
    EXPECT_FALSE(PanelShows());
}

TEST_F(UpgradeTest, TheCardsComeBackWhenTheFingerWasLiftedBetweenWaves) {
    StartEmptyWave();
    Press({270, 600});
    RunFrames(2);
    WinWave();
    RunSeconds(1);
    EXPECT_FALSE(PanelShows());

    GameManager::Instance().GameWin.Raise();
    // Lifted after the win and before the next wave, when no aiming is under way to end.
    Release();
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance().ExecuteGame(); }));
    RunSeconds(0.7f);
    EXPECT_TRUE(PanelShows());
}

TEST_F(UpgradeTest, AnAcceptedOfferIsUsedButNeverSaved) {
    Launch();
    ActionManager::OnOfferAccepted.Raise(
        {.offerType = Income, .offeredUpgradeMaxLevel = 30, .offeredUpgradeValue = 3});
    // Buying another upgrade writes the save, which would take the offer's Income with it if the
    // two were not kept apart.
    Tap("RangeCard");
    EXPECT_EQ(Record(Income).value, 3);
    EXPECT_EQ(Card("IncomeCard").upgradePriceText->text, "MAX");
    EXPECT_FALSE(Card("IncomeCard").rwButtonGO->IsActive());
    EXPECT_FALSE(Card("IncomeCard").upgradeButtons.front()->interactable);

    Relaunch();
    EXPECT_EQ(Record(Income).level, 1);
    EXPECT_EQ(Record(Range).level, 2);
}

}  // namespace
