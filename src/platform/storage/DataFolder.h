#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/storage/Disk.h"

/// The folder that holds the player's files. A name is a plain file name: one that holds a path throws
/// `std::invalid_argument`. The methods may be called from any thread unless they say otherwise.
///
/// Writes and removals reach the disk in the order they were made, so the files always fit together. One
/// that fails gives false, leaves the old file and waits, with all later ones, for the next to try again.
/// Meanwhile `Has` and `Read` answer as if it had succeeded. The first failure of a run is reported.
class DataFolder : public EngineService<DataFolder> {
public:
    /// An empty path means the user's own folder.
    explicit DataFolder(std::filesystem::path location);
    ~DataFolder();

    std::filesystem::path PathOf(std::string_view name) const;
    bool Has(std::string_view name) const;
    /// None when there is no such file. Throws `AssetError` when there is one that cannot be read.
    std::optional<std::string> Read(std::string_view name);

    /// Replaces the file atomically: a crash leaves the old content or the new.
    bool Write(std::string_view name, std::string_view content);
    /// False also when there is no such file.
    bool Remove(std::string_view name);
    /// Whether a failed write or removal is waiting.
    bool IsBehind() const { return behind; }
    /// For logs, which are not worth a sync. A file that would pass `rotateAtBytes` first replaces
    /// `name`.1.
    bool Append(std::string_view name, std::string_view text, std::uintmax_t rotateAtBytes);

    /// Moves a file that could not be understood to a name no other file has, and says so. If it cannot
    /// be moved, it is never written over or removed. Main thread only.
    void SetAside(std::string_view name, std::string_view reason);

    /// Logs the first failure, if it has not been logged. Main thread only; the engine calls it.
    void ReportFailure();

    Disk& GetDisk() { return disk; }

private:
    struct Change {
        std::string name;
        std::optional<std::string> content;  ///< None for a removal.
    };

    bool Submit(Change change);
    bool Apply(const Change& change);
    std::optional<Change> LatestWaiting(std::string_view name) const;
    bool IsOnDisk(std::string_view name) const;
    /// The new name, or none when the file is still in its place.
    std::optional<std::string> MoveAside(std::string_view name);
    void SecureIfUnreadable(std::string_view name);
    template <class Operation>
    bool Attempt(std::string_view name, Operation operation);

    std::filesystem::path folder;
    Disk disk;

    mutable std::mutex backlogMutex;  ///< Held while the backlog is being written.
    std::deque<Change> backlog;
    std::atomic<bool> behind = false;

    std::mutex mutex;                               ///< Guards what follows.
    std::set<std::string, std::less<>> unreadable;  ///< Files still waiting to be moved aside.
    std::string firstFailure;
    bool failureReported = false;
};
