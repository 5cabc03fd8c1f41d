#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>

/// The file operations behind the data folder. Each throws `std::system_error`. Every system call counts
/// as one operation, and tests can make any of them fail. Safe from any thread.
class Disk {
public:
    /// No save comes near this; a larger file is refused. The time to parse an object grows with the
    /// square of its keys, so the limit also bounds that.
    static constexpr std::size_t LargestFile = 64 << 10;

    std::string Read(const std::filesystem::path& path);
    /// Through a temporary file, a sync and a rename.
    void Replace(const std::filesystem::path& path, std::string_view content);
    void Append(const std::filesystem::path& path, std::string_view text);
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    /// A file that is not there counts as removed.
    void Remove(const std::filesystem::path& path);

    /// Makes the `nth` operation from now (1 is the next) fail as on a full disk; with `andAllLater`,
    /// every one after it too.
    void FailOperation(int nth, bool andAllLater = false);
    void StopFailing();
    /// How many there have been.
    long Operations() const { return operations; }
    /// Whether the operation that `FailOperation` named has come.
    bool HasFailed() const { return operations >= firstFailing; }

private:
    class File;

    static constexpr long Never = 1L << 62;

    /// Counts an operation and runs `call`, which follows the system's convention of -1 and errno.
    template <class Call>
    auto Operate(Call call);

    std::atomic<long> operations = 0;
    std::atomic<long> firstFailing = Never;
    std::atomic<long> lastFailing = Never;
};
