/*
 * Puts a data folder through what may happen to it from outside: missing permissions, links, pipes
 * and folders where files belong, size limits, a second copy, and a move or deletion during play.
 * The tests arrange the folder with plain file system calls, then act through DataFolder and
 * Preferences, and look at the files themselves. They also check the log, mostly after a few
 * frames, because a fault should be reported once and not with each attempt. Tests that close the
 * fixture's engine start it again before they end.
 */
#include <algorithm>
#include <functional>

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
        // A temporary name is made of the save's name, this process's id and a counter from 1.
        // Forty of them reach well past a first attempt.
        std::vector<fs::path> paths;
        for (int number = 1; number <= 40; ++number)
            paths.push_back(PathOf(fmt::format("{}.unfinished-save-{}-{}", name, getpid(), number)));
        return paths;
    }
};

TEST_F(HostileFolderTest, ASaveThatCannotBeReachedIsNeitherSetAsideNorWrittenOver) {
    WriteFile(PathOf("prefs.json"), R"({"Level": 3})");
    fs::permissions(PathOf("prefs.json"), fs::perms::none);
    {
        // A process with root's powers reads past permission bits, which would defeat the test.
        // The object lives just long enough for the restart.
        const OwnPermissionsOnly phone;
        RestartEngine();
    }
    EXPECT_EQ(Preferences::GetInt("Level", 1), 1);
    Preferences::SetInt("Level", 5);  // Play goes on from memory.
    // The file was not read, so writing now would replace progress that nobody has seen. The flush
    // has to leave it alone.
    Preferences::Flush();
    RunFrames(2);
    EXPECT_EQ(Preferences::GetInt("Level"), 5);
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("prefs.json cannot be read just now")));

    // Once the file can be read again, the next launch takes it as it was: Level is 3, and the 5
    // from the blocked run is gone.
    fs::permissions(PathOf("prefs.json"), fs::perms::owner_read | fs::perms::owner_write);
    RestartEngine();
    EXPECT_EQ(Stored("prefs.json"), R"({"Level": 3})");
    EXPECT_FALSE(fs::exists(PathOf("prefs.json.unreadable")));
    EXPECT_EQ(Preferences::GetInt("Level"), 3);
    EXPECT_THAT(log.messages, testing::SizeIs(1));
}

TEST_F(HostileFolderTest, ReadFaultsThatPassCostNothing) {
    Folder().Write("save", "sound");
    // The fault moves through the first three operations of a read, and a new try has to make up
    // for it wherever it falls.
    for (int nth = 1; nth <= 3; ++nth) {
        Folder().GetDisk().FailOperation(nth);
        EXPECT_EQ(Folder().Read("save"), "sound");
    }
    // Written without DataFolder, so there is no copy in memory to fall back on when the disk
    // keeps failing.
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
    // The names are taken in turn by a link, a folder with something in it and a pipe. Following
    // the link would change someone else's file, and opening the pipe could wait for ever for a
    // reader.
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (index % 3 == 0) {
            fs::create_symlink(target, names[index]);
        } else if (index % 3 == 1) {
            fs::create_directories(names[index] / "in the way");
        } else {
            ASSERT_EQ(mkfifo(names[index].c_str(), 0644), 0);
        }
    }
    // Plain ".tmp" names are blocked as well, by a folder for one save and a link for the other.
    fs::create_directory(PathOf("prefs.json.tmp"));
    fs::create_symlink(target, PathOf("UpgradeData.json.tmp"));

    Preferences::SetInt("Level", 2);
    Preferences::Flush();
    // Both saves must succeed in spite of the taken names, not merely leave them alone.
    EXPECT_TRUE(Folder().Write("UpgradeData.json", "mine"));
    EXPECT_THAT(Stored("prefs.json"), HasSubstr("\"Level\": 2"));
    EXPECT_EQ(Stored("UpgradeData.json"), "mine");
    EXPECT_EQ(ReadFile(target), "theirs");
    // Gives a waiting message time to arrive before the log is expected to be empty.
    RunFrames();
    EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(HostileFolderTest, WhatIsNotARegularFileIsRefusedAtOnce) {
    // Opening a pipe normally waits for its other end, so code that did so would hang here instead
    // of failing.
    ASSERT_EQ(mkfifo(PathOf("analytics.jsonl").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo(PathOf("save").c_str(), 0644), 0);
    fs::create_directory(PathOf("folder"));
    EXPECT_FALSE(Folder().Append("analytics.jsonl", "line\n", 1000));
    EXPECT_THROW(Folder().Read("save"), AssetError);
    EXPECT_THROW(Folder().Read("folder"), AssetError);
    RunFrames();
    // The failed append is the one in the log; the two reads told their caller by throwing.
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Cannot add to the log")));
}

TEST_F(HostileFolderTest, AFileSizeLimitMakesAFailedWrite) {
    ASSERT_TRUE(Folder().Write("save", "old"));
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit is lowered. The hard one stays, because a process without privileges
    // could not raise it again.
    const rlimit small{16, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // The results are kept and checked after the limit is lifted, since it holds for every file
    // that this process writes. A write beyond it also raises a signal that ends the process
    // unless it is handled or ignored.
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
    // "aa" and "bb" fill the log to its limit of 4, and "cc" moves them to log.1.
    for (const char* line : {"aa", "bb", "cc"}) Folder().Append("log", line, 4);
    ASSERT_TRUE(fs::exists(PathOf("log.1")));
    Folder().GetDisk().FailOperation(1);  // As a full disk answers.
    // The write meets the fault, gives up the rotated log and tries again, so the caller sees
    // success. The current log stays.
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
        // The fixture's engine already holds the folder, and a wait of zero makes the refusal come
        // at once.
        FolderLock second(dataFolder.Path(), std::chrono::milliseconds(0));
        ADD_FAILURE() << "A second copy took the folder";
    } catch (const FolderInUse& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr(dataFolder.Path().string()));
    }
    // Closing the engine lets go of the folder. The lock taken on the next line lasts for that
    // statement alone, so the restart finds the folder free.
    engine.reset();
    EXPECT_NO_THROW(FolderLock(dataFolder.Path(), std::chrono::milliseconds(0)));
    RestartEngine();
}

TEST_F(HostileFolderTest, NothingMadeOfAnOldLockFileLetsASecondCopyIn) {
    const fs::path oldLockFile = PathOf(".lock");
    // The engine holds the folder throughout, and its claim must not depend on what stands at
    // ".lock".
    const std::vector<std::pair<const char*, std::function<void()>>> tamperings = {
        {"a folder", [&] { fs::create_directory(oldLockFile); }},
        {"a link to nowhere", [&] { fs::create_symlink(PathOf("nowhere"), oldLockFile); }},
        {"a pipe", [&] { ASSERT_EQ(mkfifo(oldLockFile.c_str(), 0644), 0); }},
        {"unreadable",
         [&] {
             WriteFile(oldLockFile, "");
             fs::permissions(oldLockFile, fs::perms::none);
         }},
        {"deleted", [] {}},
    };
    for (const auto& [what, tamper] : tamperings) {
        SCOPED_TRACE(what);
        // Clears what the last case left. For "deleted" this is the whole tampering, as its
        // function does nothing.
        fs::remove_all(oldLockFile);
        tamper();
        // Needed for the unreadable file, which root could open regardless.
        const OwnPermissionsOnly phone;
        EXPECT_THROW(FolderLock(dataFolder.Path(), std::chrono::milliseconds(0)), FolderInUse);
    }
}

/// Restores the data folder's place, for the next launch and the clean-up, once a test has moved it.
class MovedFolder {
public:
    // The parameter has the same name as the member and has been moved from, so the body and the
    // second initialiser use `this->place`. The new folder at the old path gets its own
    // preferences, with Level 40, so that reading or writing the wrong folder shows.
    explicit MovedFolder(fs::path place) : place(std::move(place)), moved(this->place.string() + ".moved") {
        fs::rename(this->place, moved);
        fs::create_directory(this->place);
        WriteFile(this->place / "prefs.json", R"({"Level": 40})");
    }
    // The new folder has to go first, as a rename cannot replace a folder with something in it. A
    // test may have deleted the moved folder, and then there is nothing to bring back.
    ~MovedFolder() {
        fs::remove_all(place);
        if (fs::exists(moved)) fs::rename(moved, place);
    }
    // A copy would put the folder back a second time when it is destroyed.
    MovedFolder(const MovedFolder&) = delete;
    MovedFolder& operator=(const MovedFolder&) = delete;

    // Must stay declared before `moved`, which is built from it: members are initialised in the
    // order of their declaration.
    const fs::path place;
    const fs::path moved;
};

std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, and the tests compare the names in sequence.
    std::ranges::sort(names);
    return names;
}

TEST_F(HostileFolderTest, AFolderMovedInPlayKeepsItsSavesAndWhatTookItsPlaceIsLeftAlone) {
    ASSERT_TRUE(Folder().Write("save", "before"));
    const MovedFolder folder(dataFolder.Path());
    // The path now leads to the new folder, so this save has to reach the old one by some way
    // other than its path.
    EXPECT_TRUE(Folder().Write("save", "after"));
    Preferences::SetInt("Level", 4);
    Preferences::Flush();
    Folder().Append("log", "line\n", 1000);
    EXPECT_EQ(ReadFile(folder.moved / "save"), "after");
    EXPECT_THAT(ReadFile(folder.moved / "prefs.json"), HasSubstr("\"Level\": 4"));
    EXPECT_THAT(NamesIn(folder.place), ElementsAre("prefs.json"));
    EXPECT_EQ(ReadFile(folder.place / "prefs.json"), R"({"Level": 40})");
    // The moved folder is still this copy's: a second one that finds it there is refused.
    EXPECT_THROW(FolderLock(folder.moved, std::chrono::milliseconds(0)), FolderInUse);
    RunFrames();
    EXPECT_THAT(log.messages, IsEmpty());
}

TEST_F(HostileFolderTest, AFolderDeletedInPlayIsNeverReplacedByTheNewOneAtItsPath) {
    const MovedFolder folder(dataFolder.Path());
    fs::remove_all(folder.moved);
    // Success here could only mean that the save went to the wrong folder.
    EXPECT_FALSE(Folder().Write("save", "lost"));
    Preferences::SetInt("Level", 4);
    Preferences::Flush();
    RunFrames(3);
    EXPECT_THAT(NamesIn(folder.place), ElementsAre("prefs.json"));
    EXPECT_EQ(ReadFile(folder.place / "prefs.json"), R"({"Level": 40})");
    EXPECT_EQ(Preferences::GetInt("Level"), 4);  // Play goes on from memory.
    // Two saves fail and three frames pass, but the player is told once.
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Cannot save")));
}

/// A folder whose path is `length` characters long, made a part at a time.
fs::path DeepFolder(const fs::path& base, std::size_t length) {
    fs::path folder = base;
    while (folder.string().size() < length) {
        // One character is set aside for the separator. With 310 left, a part of 150 and its
        // separator leave 159, which becomes the last part.
        const std::size_t left = length - folder.string().size() - 1;
        // No part may pass the longest file name, nor leave a remainder too short for a name of its own.
        folder /= std::string(left > 200 ? std::min<std::size_t>(150, left - 10) : left, 'd');
    }
    EXPECT_EQ(folder.string().size(), length);
    return folder;
}

TEST_F(HostileFolderTest, SavesWorkAtEveryPathThatTheFolderAccepts) {
    // The fixture's engine is closed so that the test can start one on a folder of its own.
    engine.reset();
    // Linux allows a path 4095 characters besides its ending zero. The folders come close to that
    // or reach it, so adding a file's name to the full path would go beyond it.
    for (const std::size_t length : {4060, 4075, 4090, 4095}) {
        SCOPED_TRACE(length);
        const fs::path folder = DeepFolder(dataFolder.Path(), length);
        engine.emplace(EngineOptions{.dataFolder = folder});
        Preferences::SetInt("Level", 7);
        Preferences::Flush();
        EXPECT_TRUE(Folder().Write("Chapter_1.json", "{}"));
        EXPECT_TRUE(Folder().Append("analytics.jsonl", "line\n", 1000));
        // emplace destroys the old engine before it makes the new one, so the folder is released
        // and Level has to come from the disk.
        engine.emplace(EngineOptions{.dataFolder = folder});
        EXPECT_EQ(Preferences::GetInt("Level"), 7);
        EXPECT_EQ(Folder().Read("Chapter_1.json"), "{}");
        RunFrames();
        engine.reset();
        fs::remove_all(dataFolder.Path() / "d");
    }
    EXPECT_THAT(log.messages, IsEmpty());
    RestartEngine();
}

TEST_F(HostileFolderTest, AFolderThatCannotBeUsedIsRefusedBeforePlayWithItsReason) {
    WriteFile(PathOf("a file"), "");
    fs::create_directory(PathOf("read-only"));
    fs::permissions(PathOf("read-only"), fs::perms::owner_read | fs::perms::owner_exec);
    // The folder's path is just within the limit, and "/x" brings it to 4097 characters.
    const std::string tooLong = DeepFolder(dataFolder.Path(), 4095).string() + "/x";
    const std::pair<fs::path, const char*> refusals[]{{PathOf("a file"), "Not a directory"},
                                                      {PathOf("a file") / "below", "Not a directory"},
                                                      {PathOf("read-only") / "saves", "Permission denied"},
                                                      {tooLong, "File name too long"}};
    // Without it the read-only folder would not stop a test that runs as root.
    const OwnPermissionsOnly phone;
    for (const auto& [place, reason] : refusals) {
        try {
            DataFolder::Claim(place);
            ADD_FAILURE() << place << " was taken for a data folder";
        } catch (const FolderUnusable& refusal) {
            // The system's own reason has to be in the message, so that a refusal tells what is
            // wrong with the place.
            EXPECT_THAT(refusal.what(), HasSubstr(fmt::format("cannot be used ({})", reason)));
        }
    }
    fs::permissions(PathOf("read-only"), fs::perms::owner_all);
}

TEST_F(HostileFolderTest, OnlyWhatKilledCopiesOfTheGameLeftIsCleared) {
    // The id is not this process's, as with a file that a killed copy left half written.
    const auto ours = fmt::format("prefs.json.unfinished-save-{}-3", getpid() + 1);
    // Near misses of the two marks: letters where a number belongs, an ending after the numbers,
    // or a number too few. "mine.tmp-123-4" does fit the older mark, but for a save called "mine",
    // which is not written here.
    const std::vector<std::string> theirs{"mine.tmp-123-4", "notes.tmp-a-1", "prefs.json.tmp-x-1",
                                          "Chapter_1.json.tmp-7-1.bak", "mine.unfinished-save-1"};
    WriteFile(PathOf(ours), "half");
    // It bears the mark but is a folder, not a half-written file, so it has to stay.
    fs::create_directory(PathOf("UpgradeData.json.unfinished-save-4-1"));
    for (const std::string& name : theirs) WriteFile(PathOf(name), "not the game's");
    // What older versions left has a mark that the player's own files may have, so only a save of the same
    // name makes it the game's, once that save is written again.
    WriteFile(PathOf("prefs.json.tmp-99999-3"), "half");
    WriteFile(PathOf("Chapter_1.json.tmp-4-1"), "half");
    RestartEngine();
    EXPECT_FALSE(fs::exists(PathOf(ours)));
    EXPECT_TRUE(fs::exists(PathOf("UpgradeData.json.unfinished-save-4-1")));
    // The launch alone does not clear the older mark; that waits for prefs.json to be written.
    EXPECT_TRUE(fs::exists(PathOf("prefs.json.tmp-99999-3")));

    Preferences::SetInt("Level", 2);
    Preferences::Flush();
    // "mine.tmp-123-4" starts with this save's name, but what follows is not the mark of a
    // leftover, so it must survive the write.
    EXPECT_TRUE(Folder().Write("mine.tmp-123", "a save of that name takes only its own leftovers"));
    EXPECT_FALSE(fs::exists(PathOf("prefs.json.tmp-99999-3")));
    // Chapter_1.json was not saved in this run, so its leftover is not claimed.
    EXPECT_TRUE(fs::exists(PathOf("Chapter_1.json.tmp-4-1")));
    for (const std::string& name : theirs) EXPECT_EQ(Stored(name), "not the game's") << name;
}

TEST_F(HostileFolderTest, TheLogGrowsNoFileOutsideTheFolder) {
    const TemporaryFolder elsewhere;
    const fs::path outside = elsewhere.Path() / "someone's file";
    WriteFile(outside, std::string(50, 'x'));
    // A hard link is a regular file like any other and is told apart by its number of links, so
    // refusing symbolic links would not be enough.
    const std::vector<std::pair<const char*, std::function<void()>>> links = {
        {"a symbolic link", [&] { fs::create_symlink(outside, PathOf("analytics.jsonl")); }},
        {"a hard link", [&] { fs::create_hard_link(outside, PathOf("analytics.jsonl")); }},
        {"a symbolic link to rotate", [&] {
             fs::create_symlink(outside, PathOf("analytics.jsonl"));
             fs::create_symlink(outside, PathOf("analytics.jsonl.1"));
         }}};
    for (const auto& [what, link] : links) {
        SCOPED_TRACE(what);
        // Removes the link and not the file it leads to, which the next case needs.
        fs::remove(PathOf("analytics.jsonl"));
        fs::remove(PathOf("analytics.jsonl.1"));
        link();
        // The log stops after a failure, so each case needs a new engine to try and to report
        // again.
        RestartEngine();
        EXPECT_FALSE(Folder().Append("analytics.jsonl", "line\n", 1000));
        // The 50 characters outside are beyond the limit of 10, so the link may be rotated away.
        // The result is not checked; what counts is that the file outside stays the same.
        Folder().Append("analytics.jsonl", "line\n", 10);  // Past the rotation's size: a new log may start.
        EXPECT_EQ(ReadFile(outside), std::string(50, 'x'));
        RunFrames();
        EXPECT_THAT(log.messages, ElementsAre(HasSubstr("Cannot add to the log")));
        log.messages.clear();
    }
}

TEST_F(HostileFolderTest, ASaveThatCanNeverBeReadIsSetAside) {
    // A link to itself can never be opened, unlike a file whose permissions may come back. It is
    // therefore set aside, which frees the name for new saves.
    fs::create_symlink("prefs.json", PathOf("prefs.json"));
    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("Level", 1), 1);
    Preferences::SetInt("Level", 5);
    Preferences::Flush();
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("prefs.json cannot be read")));
    // The link itself was moved, still pointing where it did, and was not followed.
    EXPECT_EQ(fs::read_symlink(PathOf("prefs.json.unreadable")), "prefs.json");

    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("Level"), 5);
    // The second launch reads the new file and adds no message to the first one's.
    EXPECT_THAT(log.messages, testing::SizeIs(1));
}

}  // namespace
