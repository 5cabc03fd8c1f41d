#pragma once

#include <chrono>
#include <filesystem>
#include <stdexcept>

/// Another copy of the game has the data folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the game out of a data folder while this one uses it, so that two never mix
/// their saves. The system lets go when the process ends, however it ends.
class FolderLock {
public:
    /// Waits a few seconds for a copy that is ending, as an app that a phone restores may find the old one,
    /// then throws `FolderInUse`. Where the folder cannot be locked (it is read-only, or its file system
    /// knows no locks) it goes on without.
    explicit FolderLock(const std::filesystem::path& folder,
                        std::chrono::milliseconds patience = std::chrono::seconds(5));
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Holds() const { return descriptor >= 0; }

    static constexpr char FileName[] = ".lock";

private:
    int descriptor = -1;
};
