#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string_view>

/// Another copy of the game has the data folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The data folder cannot be made, opened, or locked against a second copy, so no copy plays on it.
struct FolderUnusable : std::runtime_error {
    using std::runtime_error::runtime_error;
    /// Says that `folder` cannot be used, for `reason`, and how to choose another.
    FolderUnusable(const std::filesystem::path& folder, std::string_view reason);
};

/// Holds the data folder open, and locked against every other copy of the game, while it lives. The lock is
/// on the folder itself, which nothing inside it can replace or hide, and every file operation goes
/// through `Descriptor`, so that a folder renamed or deleted in play is never mistaken for whatever then
/// takes its path. The system lets go when the process ends, however it ends.
class FolderLock {
public:
    /// Waits a few seconds for a copy that is ending, as an app that a phone restores may find the old one,
    /// then throws `FolderInUse`. Throws `FolderUnusable` for a folder that cannot be opened, and for one on
    /// a file system that knows no locks: there two copies could write the same saves unseen.
    explicit FolderLock(std::filesystem::path folder,
                        std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Of the folder as it was opened; it may have been renamed since.
    const std::filesystem::path& Path() const { return path; }
    /// Of the folder, open for as long as this lives.
    int Descriptor() const { return descriptor; }

private:
    std::filesystem::path path;
    int descriptor = -1;
};
