/*
 * Checks that skills saved for a chapter are neither lost nor believed blindly. One test makes the
 * disk fail around the end of a level and follows the chapter file across relaunches; the other
 * plants files with impossible numbers and expects a launch to move them aside. Both run the real
 * game and judge it by the files in the data folder.
 */
#include "framework/game/GameManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/GameTest.h"
#include "support/StoredFiles.h"

namespace {

class ChapterSaveTest : public GameTest {
protected:
    bool IsOnDisk(const char* name) const { return std::filesystem::exists(dataFolder.Path() / name); }
};

TEST_F(ChapterSaveTest, TheSkillsStayOnDiskUntilTheStoredLevelHasLeftThem) {
    PrefManager::SetLevel(15);
    Launch();
    // Stores level 15 while the disk still works; the relaunch below must find it.
    Preferences::Flush();
    // From now on the disk takes nothing: the level cannot be stored.
    const auto stopTheDisk = [] { DataFolder::Current().GetDisk().FailOperation(1, true); };
    stopTheDisk();
    GameManager::Instance().GameFail.Raise();
    EXPECT_TRUE(IsOnDisk("Chapter_1.json"));

    Relaunch();
    ASSERT_EQ(PrefManager::GetLevel(), 15);
    stopTheDisk();
    GameManager::Instance().NextLevel();
    EXPECT_TRUE(IsOnDisk("Chapter_1.json"));

    // With the disk working again, level 16 reaches storage, and the chapter file may go.
    DataFolder::Current().GetDisk().StopFailing();
    Relaunch();
    EXPECT_EQ(PrefManager::GetLevel(), 16);
    EXPECT_FALSE(IsOnDisk("Chapter_1.json"));
}

TEST_F(ChapterSaveTest, NumbersThatNoPlayCouldReachAreSetAside) {
    for (const char* absurd :
         {R"("chapterSkills": [{"count": 2000000000}])", R"("chapterSkills": [{"count": -1}])",
          R"("chapterSkills": [{"value": 3e38}])", R"("chapterSkills": [{"skillType": 1}, {"skillType": 1}])",
          R"("experienceLevel": 2147483647, "chapterSkills": [{}])"}) {
        WriteFile(dataFolder.Path() / "Chapter_1.json", std::string(R"({"name": [{)") + absurd + "}]}");
        Relaunch();
        // remove() returns true just when the file existed, so this both checks the move and
        // clears the way for the next case.
        EXPECT_TRUE(std::filesystem::remove(dataFolder.Path() / "Chapter_1.json.unreadable")) << absurd;
    }
}

}  // namespace
