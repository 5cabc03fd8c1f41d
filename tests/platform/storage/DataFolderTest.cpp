/*
 * Checks that saves and preferences outlast disk faults, damaged files and restarts.
 * FailOperation(n) plants a fault in the n-th disk operation from then on, and a second argument
 * of true makes the fault last. The tests compare what DataFolder and Preferences answer with what
 * Stored finds on the disk, since the two may differ while a change is waiting. RestartEngine
 * stands for the next launch, which has to work from what was kept.
 */
#include <limits>
#include <map>
#include <thread>

#include <fmt/core.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/StoredFiles.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DataFolderTest : public EngineTest {
protected:
    static DataFolder& Folder() { return DataFolder::Current(); }
    // Reads past DataFolder, so that a change still held in memory does not show.
    std::string Stored(std::string_view name) const { return ReadFile(dataFolder.Path() / name); }
};

TEST_F(DataFolderTest, AWriteThatFailsAtAnyStepLeavesTheOldFileAndIsReportedOnce) {
    ASSERT_TRUE(Folder().Write("save", "old"));
    int failures = 0;
    // The loop has no upper bound: it ends when `nth` is beyond the last operation of a write, by
    // which time each step before it has failed once.
    for (int nth = 1;; ++nth) {
        Folder().GetDisk().FailOperation(nth);
        const bool written = Folder().Write("save", "new");
        ASSERT_EQ(written, !Folder().GetDisk().HasFailed());
        EXPECT_EQ(Stored("save"), written ? "new" : "old");
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            EXPECT_FALSE(Disk::IsTemporaryName(entry.path().filename().string()));
        // A frame after each attempt gives every failure its chance to be reported, and still just
        // one message may come out.
        RunFrames();
        if (written) break;
        ++failures;
    }
    // Had the first attempt succeeded, the loop would have proved nothing.
    EXPECT_GT(failures, 0);
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Cannot save")));
}

TEST_F(DataFolderTest, ChangesWaitBehindAFailedOneAndCanBeReadMeanwhile) {
    Folder().Write("old", "kept");
    // A folder with something in it cannot be replaced by a file, so the write of "first" fails
    // until the folder is gone.
    std::filesystem::create_directories(dataFolder.Path() / "first" / "in the way");
    EXPECT_FALSE(Folder().Write("first", "1"));
    // The removal would work by itself, but it has to wait its turn: changes reach the disk in the
    // order they were made.
    EXPECT_FALSE(Folder().Remove("old"));
    EXPECT_EQ(Stored("old"), "kept");
    // Read and Has answer as if the waiting changes were done, although the disk still shows the
    // old state.
    EXPECT_EQ(Folder().Read("first"), "1");
    EXPECT_FALSE(Folder().Has("old"));

    std::filesystem::remove_all(dataFolder.Path() / "first");
    RestartEngine();
    EXPECT_EQ(Stored("first"), "1");
    EXPECT_FALSE(Folder().Has("old"));
}

TEST_F(DataFolderTest, OneFailedReadDoesNotCostTheFile) {
    Folder().Write("save", "sound");
    // The fault strikes once, in the middle of the read, so a second try succeeds.
    Folder().GetDisk().FailOperation(2);
    EXPECT_EQ(Folder().Read("save"), "sound");
}

TEST_F(DataFolderTest, FilesSetAsideAreNeverOverwritten) {
    Folder().Write("save", "first");
    Folder().SetAside("save", "damaged");
    Folder().Write("save", "second");

    // With the disk failing throughout, setting "second" aside has to wait.
    Folder().GetDisk().FailOperation(1, true);
    Folder().SetAside("save", "damaged");
    // This fault meets the waiting step, so "third" may not be written yet: it would replace
    // "second" before that was set aside.
    Folder().GetDisk().FailOperation(1);
    EXPECT_FALSE(Folder().Write("save", "third"));
    EXPECT_EQ(Stored("save"), "second");

    EXPECT_TRUE(Folder().Write("save", "third"));
    EXPECT_EQ(Stored("save.unreadable"), "first");
    // The plain name is taken by "first", so the next file set aside gets a number.
    EXPECT_EQ(Stored("save.unreadable-2"), "second");
}

TEST_F(DataFolderTest, NamesCannotLeaveTheFolder) {
    // A bad name throws, whereas a failing disk makes Write return false.
    for (const char* name : {"../save", "/tmp/save", "..", ""})
        EXPECT_THROW(Folder().Write(name, "text"), std::invalid_argument) << name;
}

TEST_F(DataFolderTest, ALogRotatesBeforeItOutgrowsItsLimit) {
    // With a limit of 4, "aa" and "bb" fill the log and "cc" makes it rotate. "ee" makes it rotate
    // again, and "ccdd" takes the place of "aabb" in log.1.
    for (const char* line : {"aa", "bb", "cc", "dd", "ee"}) Folder().Append("log", line, 4);
    EXPECT_EQ(Stored("log.1"), "ccdd");
    EXPECT_EQ(Stored("log"), "ee");
}

using PreferencesTest = DataFolderTest;

TEST_F(PreferencesTest, SurviveARestartExactly) {
    Preferences::SetInt("Level", 12);
    Preferences::SetFloat("Money", 1234.567f);
    // Not a number is ignored, and the amount set before it stays.
    Preferences::SetFloat("Money", std::nanf(""));
    Preferences::SetInt("Old", 1);
    Preferences::DeleteKey("Old");
    RestartEngine();

    EXPECT_EQ(Preferences::GetInt("Level"), 12);
    EXPECT_EQ(Preferences::GetFloat("Money"), 1234.567f);
    EXPECT_EQ(Preferences::GetInt("Old", 5), 5);
}

// The file is written by hand into kept storage, and must read as the library would have written it.
TEST_F(PreferencesTest, AreWrittenAsTheirJsonWouldBe) {
    Preferences::SetInt("Gone", 1);
    Preferences::DeleteKey("Gone");
    Preferences::Flush();
    EXPECT_EQ(Stored("prefs.json"), "{}\n");

    const std::pair<const char*, float> reals[] = {{"Money", 1234.567f}, {"Tenth", 0.1f}, {"Round", 100},
                                                   {"Tiny", 1e-7f},      {"Huge", 3e38f}, {"Below", -2.5f}};
    // The odd key holds a quote, a backslash, a line break and control characters, so that
    // escaping is compared as well.
    const std::pair<const char*, int> wholes[] = {
        {"Level", 12}, {"Lowest", std::numeric_limits<int>::min()}, {"Odd \"key\"\\\n\x01\x7f", 7}};
    // The map sorts the keys, whatever order they were set in, and the stored file is compared
    // with it byte for byte.
    std::map<std::string, Json> expected;
    for (const auto& [key, value] : reals) {
        Preferences::SetFloat(key, value);
        expected.emplace(key, value);
    }
    for (const auto& [key, value] : wholes) {
        Preferences::SetInt(key, value);
        expected.emplace(key, value);
    }
    Preferences::Flush();
    EXPECT_EQ(Stored("prefs.json"), Json(Json::Object(expected.begin(), expected.end())).Dump(true) + '\n');
}

TEST_F(PreferencesTest, ReachTheDiskWithinASecondOfPlay) {
    Preferences::SetInt("Level", 3);
    engine->RunFrame(0.9f);  // However slow the frames are.
    // The file may appear after the frame has returned, so the test waits for it, for up to about
    // ten seconds.
    for (int waits = 0; waits < 5000 && !Folder().Has("prefs.json"); ++waits)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_THAT(Stored("prefs.json"), HasSubstr("\"Level\": 3"));
}

TEST_F(PreferencesTest, AreSavedOnceTheDiskWorksAgain) {
    Folder().GetDisk().FailOperation(1, true);
    Preferences::SetInt("Level", 3);
    Preferences::Flush();
    EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / "prefs.json"));

    Folder().GetDisk().StopFailing();
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("Level"), 3);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndNamed) {
    // One entry of the wrong kind condemns the whole file: in the last case Level is sound and is
    // still not taken.
    for (const char* damaged : {"", "{\"Level\": 4", "[4]", R"({"Level": 4, "Sound": "on"})"}) {
        WriteFile(dataFolder.Path() / "prefs.json", damaged);
        log.messages.clear();
        RestartEngine();
        EXPECT_FALSE(Preferences::HasKey("Level")) << damaged;
        EXPECT_THAT(log.messages, ElementsAre(HasSubstr("prefs.json.unreadable")));
        EXPECT_EQ(Stored("prefs.json.unreadable"), damaged);
        // Frees the name for the next round, whose file would otherwise be set aside under a
        // numbered one.
        EXPECT_TRUE(Folder().Remove("prefs.json.unreadable"));
    }
}

// Laid out with a line to each key, a compact file of many short keys would outgrow what can be read.
TEST_F(PreferencesTest, WhatIsWrittenCanAlwaysBeReadBack) {
    std::string crowded = R"({"Level":7,"Theirs":1)";
    // The last key starts below the limit less 16 and takes 6 characters besides its digits, so
    // the file and its closing brace still fit.
    for (int key = 0; crowded.size() < Disk::LargestFile - 16; ++key)
        crowded += fmt::format(R"(,"k{}":1)", key);
    const std::string small = R"({"Level":7,"Theirs":1})";
    // The crowded file has to give up the keys that are not the game's to stay within the limit,
    // while the small one keeps them. The size of 100 below tells the two apart.
    for (const std::string& file : {crowded + '}', small}) {
        WriteFile(dataFolder.Path() / "prefs.json", file);
        RestartEngine();
        Preferences::SetInt("Level", 8);
        Preferences::Flush();
        EXPECT_LE(Stored("prefs.json").size(), Disk::LargestFile);
        RestartEngine();
        EXPECT_EQ(Preferences::GetInt("Level"), 8);
        // Another version's keys are kept when there is room.
        EXPECT_EQ(Preferences::HasKey("Theirs"), file.size() < 100);
        EXPECT_THAT(log.messages, testing::IsEmpty());
    }
}

TEST_F(PreferencesTest, HugeNumbersAreClamped) {
    WriteFile(dataFolder.Path() / "prefs.json", R"({"Level": 1e300})");
    RestartEngine();
    // 1e300 fits neither an int nor a float: the first becomes the largest int, the second stays
    // finite.
    EXPECT_EQ(Preferences::GetInt("Level"), std::numeric_limits<int>::max());
    EXPECT_TRUE(std::isfinite(Preferences::GetFloat("Level")));
}

}  // namespace
