#include <fcntl.h>
#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "support/EngineTest.h"
#include "support/OwnPermissionsOnly.h"
#include "support/StoredFiles.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a phone's storage, a second copy of the game or a hostile hand may leave in the data folder.
class HostileFolderTest : public EngineTest {
protected:
    static DataFolder& Folder() { return DataFolder::Current(); }
    fs::path PathOf(std::string_view name) const { return dataFolder.Path() / name; }
    std::string Stored(std::string_view name) const { return ReadFile(PathOf(name)); }

    /// The temporary names that this engine's next writes of `name` try first.
    std::vector<fs::path> NextTemporaries(std::string_view name) const {
        std::vector<fs::path> paths;
        for (int number = 1; number <= 40; ++number)
            paths.push_back(PathOf(fmt::format("{}.tmp-{}-{}", name, getpid(), number)));
        return paths;
    }
};

TEST_F(HostileFolderTest, ASaveThatCannotBeReachedIsNeitherSetAsideNorWrittenOver) {
    WriteFile(PathOf("prefs.json"), R"({"Level": 3})");
    fs::permissions(PathOf("prefs.json"), fs::perms::none);
    {
        const OwnPermissionsOnly phone;
        RestartEngine();
    }
    EXPECT_EQ(Preferences::GetInt("Level", 1), 1);
    Preferences::SetInt("Level", 5);  // Play goes on from memory.
    Preferences::Flush();
    RunFrames(2);
    EXPECT_EQ(Preferences::GetInt("Level"), 5);
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("prefs.json cannot be read just now")));

    fs::permissions(PathOf("prefs.json"), fs::perms::owner_read | fs::perms::owner_write);
    RestartEngine();
    EXPECT_EQ(Stored("prefs.json"), R"({"Level": 3})");
    EXPECT_FALSE(fs::exists(PathOf("prefs.json.unreadable")));
    EXPECT_EQ(Preferences::GetInt("Level"), 3);
    EXPECT_THAT(log.messages, testing::SizeIs(1));
}

TEST_F(HostileFolderTest, ReadFaultsThatPassCostNothing) {
    Folder().Write("save", "sound");
    for (int nth = 1; nth <= 3; ++nth) {
        Folder().GetDisk().FailOperation(nth);
        EXPECT_EQ(Folder().Read("save"), "sound");
    }
    WriteFile(PathOf("unseen"), "sound");
    Folder().GetDisk().FailOperation(1, true);
    EXPECT_EQ(Folder().Read("save"), "sound");  // From memory: this run has written it.
    EXPECT_THROW(Folder().Read("unseen"), ReadError);
}

TEST_F(HostileFolderTest, NothingThatStandsAtATemporaryNameIsOpenedOrFollowed) {
    const TemporaryFolder elsewhere;
    const fs::path target = elsewhere.Path() / "someone's file";
    WriteFile(target, "theirs");
    const auto names = NextTemporaries("prefs.json");
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index % 3 == 0) {
            fs::create_symlink(target, names[index]);
        } else if (index % 3 == 1) {
            fs::create_directories(names[index] / "in the way");
        } else {
            ASSERT_EQ(mkfifo(names[index].c_str(), 0644), 0);
        }
    }
    fs::create_directory(PathOf("prefs.json.tmp"));
    fs::create_symlink(target, PathOf("UpgradeData.json.tmp"));

    Preferences::SetInt("Level", 2);
    Preferences::Flush();
    EXPECT_TRUE(Folder().Write("UpgradeData.json", "mine"));
    EXPECT_THAT(Stored("prefs.json"), HasSubstr("\"Level\": 2"));
    EXPECT_EQ(Stored("UpgradeData.json"), "mine");
    EXPECT_EQ(ReadFile(target), "theirs");
    RunFrames();
    EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(HostileFolderTest, WhatIsNotARegularFileIsRefusedAtOnce) {
    ASSERT_EQ(mkfifo(PathOf("analytics.jsonl").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(PathOf("save").c_str(), 0644), 0);
    fs::create_directory(PathOf("folder"));
    EXPECT_FALSE(Folder().Append("analytics.jsonl", "line\n", 1000));
    EXPECT_THROW(Folder().Read("save"), AssetError);
    EXPECT_THROW(Folder().Read("folder"), AssetError);
    RunFrames();
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Cannot add to the log")));
}

TEST_F(HostileFolderTest, AFileSizeLimitMakesAFailedWrite) {
    ASSERT_TRUE(Folder().Write("save", "old"));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit small{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = Folder().Write("save", std::string(100, 'x'));
    const bool appended = Folder().Append("log", std::string(100, 'x'), 1000);
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_FALSE(written);
    EXPECT_FALSE(appended);
    EXPECT_EQ(Stored("save"), "old");
    RunFrames();
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Cannot add to the log"), HasSubstr("Cannot save")));
}

TEST_F(HostileFolderTest, SavesTakeTheLogsSpaceFirst) {
    for (const char* line : {"aa", "bb", "cc"}) Folder().Append("log", line, 4);
    ASSERT_TRUE(fs::exists(PathOf("log.1")));
    Folder().GetDisk().FailOperation(1);  // As a full disk answers.
    EXPECT_TRUE(Folder().Write("save", "kept"));
    EXPECT_EQ(Stored("save"), "kept");
    EXPECT_FALSE(fs::exists(PathOf("log.1")));
    EXPECT_EQ(Stored("log"), "cc");
    EXPECT_FALSE(Folder().Append("log", "dd", 4));  // The log has stopped, and leaves the space to saves.
    RunFrames();
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Cannot add to the log")));
}

TEST_F(HostileFolderTest, ASecondCopyIsRefusedTheFolder) {
    try {
        FolderLock second(dataFolder.Path(), std::chrono::milliseconds(0));
        ADD_FAILURE() << "A second copy took the folder";
    } catch (const FolderInUse& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr(dataFolder.Path().string()));
    }
    engine.reset();
    EXPECT_NO_THROW(FolderLock(dataFolder.Path(), std::chrono::milliseconds(0)));
    RestartEngine();
}

TEST_F(HostileFolderTest, WhatKilledCopiesLeftIsCleared) {
    WriteFile(PathOf("prefs.json.tmp-99999-3"), "half");
    fs::create_directory(PathOf("Chapter_1.json.tmp-4-1"));
    WriteFile(PathOf("notes.tmp-a-1"), "not ours");
    RestartEngine();
    EXPECT_FALSE(fs::exists(PathOf("prefs.json.tmp-99999-3")));
    EXPECT_TRUE(fs::exists(PathOf("Chapter_1.json.tmp-4-1")));
    EXPECT_TRUE(fs::exists(PathOf("notes.tmp-a-1")));
}

}  // namespace
