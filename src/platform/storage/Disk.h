#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

/// The file operations behind the data folder, on plain names within the folder it is given open. Each
/// throws `std::system_error`. Every system call counts as one operation, and tests can make any of them
/// fail. Safe from any thread.
///
/// Working from the open folder, rather than from its path, keeps every operation in the folder that was
/// opened, renamed or not, and lets it lie at any path that the system can open at all.
///
/// No operation waits on anything but the disk: every file is opened without blocking, and one that is not
/// a regular file (a pipe, a device, a folder) is refused. A write past the process's file-size limit fails
/// as any other write does.
class Disk {
public:
    /// No save comes near this; a larger file is refused, and never written. The time to parse an object
    /// grows with the square of its keys, so the limit also bounds that.
    static constexpr std::size_t LargestFile = 64 << 10;

    /// What no retry can mend: a file that is not a regular one, or too large. Its message says which.
    struct Refusal : std::system_error {
        Refusal(std::errc code, const char* reason)
            : std::system_error(std::make_error_code(code)), reason(reason) {}
        const char* what() const noexcept override { return reason; }
        const char* reason;
    };

    /// `folder` is a descriptor of the folder, which must outlive this.
    explicit Disk(int folder);

    std::string Read(const std::string& name);
    /// Through a temporary file that no one else can have made, a sync and a rename. No link is followed
    /// and nothing already there is opened, so two processes never write into each other's file.
    void Replace(const std::string& name, std::string_view content);
    /// Follows no link, and refuses a file that has another name too (a hard link), so that it writes only
    /// into a file of the folder's own.
    void Append(const std::string& name, std::string_view text);
    void Rename(const std::string& from, const std::string& to);
    /// A file that is not there counts as removed.
    void Remove(const std::string& name);

    /// `not_found` when there is no such file, and `unknown` when the system cannot tell. Not counted as an
    /// operation.
    std::filesystem::file_type TypeOf(const std::string& name, bool followLinks = true) const;
    /// In bytes; none unless it is a regular file, not a link to one, whose size can be had. Not counted.
    std::optional<std::uintmax_t> SizeOf(const std::string& name) const;
    /// The names in the folder, in no order. Not counted.
    std::vector<std::string> Names() const;

    /// Whether a file of that name is a temporary one of `Replace`, which a process that was killed may
    /// have left behind.
    static bool IsTemporaryName(std::string_view fileName);
    /// Whether a file of that name is a temporary one that an older version made for `name`. Its mark is a
    /// common one, so only the name of a file that the game itself writes makes it the game's.
    static bool IsOlderTemporaryOf(std::string_view fileName, std::string_view name);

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
    /// Creates a file of a new name beside `path`, and gives that name.
    std::string CreateTemporary(const std::string& name, int& descriptor);

    int folder;
    std::atomic<long> operations = 0;
    std::atomic<long> firstFailing = Never;
    std::atomic<long> lastFailing = Never;
    std::atomic<long> temporaries = 0;  ///< Makes each temporary name of this process new.
};
