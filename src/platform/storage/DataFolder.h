#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/core/Errors.h"
#include "platform/storage/Disk.h"
#include "platform/storage/FolderLock.h"

/// The folder that holds the player's files. A name is a plain file name: one that holds a path throws
/// `std::invalid_argument`. The methods may be called from any thread unless they say otherwise. Only one
/// copy of the game uses a folder at a time (`FolderLock`).
///
/// Writes and removals reach the disk in the order they were made, so the files always fit together. One
/// that fails gives false, leaves the old file and waits, with all later ones, for the next to try again.
/// Meanwhile `Has` and `Read` answer as if it had succeeded. The first failure of a run is reported.
///
/// Saves come before logs: a save that finds the disk full first takes the logs' space, and the logs stop
/// for the rest of the run. A log's own failure is reported apart, once.
class DataFolder : public EngineService<DataFolder> {
public:
    /// Creates the folder if need be, and locks it. An empty path means the user's own folder
    /// (`UsersOwnFolder`). Throws `FolderInUse` or `FolderUnusable`, with the reason, so a program may claim
    /// the folder before it shows anything.
    static FolderLock Claim(std::filesystem::path location);

    explicit DataFolder(FolderLock claimed);
    ~DataFolder();

    /// Where the file was when the folder was opened, for messages: the folder may have moved since.
    std::filesystem::path PathOf(std::string_view name) const;
    /// True also when the system cannot tell, so that a save out of reach is not taken for a missing one.
    bool Has(std::string_view name) const;
    /// None when there is no such file. Throws `AssetError` when there is one whose content cannot be used,
    /// and `ReadError` when it could not be read, unless this run has read or written it before: then it
    /// answers from memory.
    std::optional<std::string> Read(std::string_view name);

    /// Replaces the file atomically: a crash leaves the old content or the new.
    bool Write(std::string_view name, std::string_view content);
    /// False also when there is no such file.
    bool Remove(std::string_view name);
    /// Whether a failed write or removal is waiting.
    bool IsBehind() const { return behind; }
    /// For logs, which are not worth a sync, and never through a link. A file that would pass
    /// `rotateAtBytes` first replaces `name`.1, its oldest part.
    bool Append(std::string_view name, std::string_view text, std::uintmax_t rotateAtBytes);

    /// Moves a file that could not be understood to a name no other file has, and says so. If it cannot
    /// be moved, it is never written over or removed. Main thread only.
    void SetAside(std::string_view name, std::string_view reason);
    /// For a save that `Read` could not reach: from now to the end of the run, changes are kept in memory
    /// only, so that no file is replaced by what this run made of defaults. `reason` is the error's.
    void HoldChanges(std::string_view reason);
    bool IsHolding() const { return holding; }

    /// Logs the first failure, and a hold, if they have not been logged. Main thread only; the engine calls
    /// it.
    void ReportFailure();

    Disk& GetDisk() { return disk; }

private:
    struct Change {
        std::string name;
        std::optional<std::string> content;  ///< None for a removal.
    };

    bool Submit(Change change);
    void Remember(std::string_view name, std::optional<std::string> content);
    std::optional<std::optional<std::string>> Remembered(std::string_view name) const;
    bool Apply(const Change& change);
    /// Frees the logs' space for a save, oldest part first. False when there is none left to free.
    bool MakeRoom();
    void NoteFailure(std::string& note, const std::filesystem::path& path, const std::system_error& error);
    std::optional<Change> LatestWaiting(std::string_view name) const;
    bool IsOnDisk(std::string_view name) const;
    /// The new name, or none when the file is still in its place.
    std::optional<std::string> MoveAside(std::string_view name);
    void SecureIfUnreadable(std::string_view name);
    /// The regular files whose names `isLeftover` accepts, as far as they can be removed.
    template <class Leftover>
    void RemoveLeftovers(Leftover isLeftover);
    /// What killed copies left behind. Only while this copy holds the folder alone.
    void RemoveTemporaries();
    /// What killed copies of an older version left behind of `name`, once a run, when it is first saved:
    /// their mark alone does not tell them from the player's own files. Under the backlog's mutex.
    void RemoveOlderTemporaries(std::string_view name);
    template <class Operation>
    bool Attempt(std::string_view name, Operation operation);
    /// Throws `std::invalid_argument` for a name that is not a plain file name.
    static std::string Checked(std::string_view name);

    FolderLock lock;
    Disk disk;

    mutable std::mutex backlogMutex;  ///< Held while the backlog is being written.
    std::deque<Change> backlog;
    std::set<std::string, std::less<>> olderTemporariesSought;  ///< Guarded by the backlog's mutex.
    std::atomic<bool> behind = false;
    std::atomic<bool> holding = false;
    std::atomic<bool> logsStopped = false;

    mutable std::mutex knownMutex;
    /// What this run last read or wrote of each file, or none for a file it removed.
    std::map<std::string, std::optional<std::string>, std::less<>> known;

    std::mutex mutex;                               ///< Guards what follows.
    std::set<std::string, std::less<>> unreadable;  ///< Files still waiting to be moved aside.
    std::set<std::string, std::less<>> logs;        ///< Appended to in this run.
    std::string firstFailure;
    std::string heldFor;
    std::string logFailure;
    bool failureReported = false;
    bool holdReported = false;
    bool logFailureReported = false;
};
