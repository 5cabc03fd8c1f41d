#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/EngineService.h"
#include "platform/storage/Disk.h"

/// The folder that holds the player's files. A name is a plain file name: one that holds a path throws
/// `std::invalid_argument`. A failed change gives false and leaves the old file; the first failure of a
/// run is reported. The methods may be called from any thread unless they say otherwise.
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
    /// The new name, or none when the file is still in its place.
    std::optional<std::string> MoveAside(std::string_view name);
    void SecureIfUnreadable(std::string_view name);
    template <class Change>
    bool Attempt(std::string_view name, Change change);

    std::filesystem::path folder;
    Disk disk;

    std::mutex mutex;                               ///< Guards what follows.
    std::set<std::string, std::less<>> unreadable;  ///< Files still waiting to be moved aside.
    std::string firstFailure;
    bool failureReported = false;
};
