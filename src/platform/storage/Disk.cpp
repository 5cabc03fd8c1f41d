#include "platform/storage/Disk.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <span>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// What marks a file as a temporary one of `Replace`: no file that the player names, or another program
/// leaves, looks like one.
constexpr std::string_view TemporaryMark = ".unfinished-save-";
/// What marked them before, and so may still mark one that a killed copy of an older version left.
constexpr std::string_view OlderTemporaryMark = ".tmp-";
/// Names taken by something else are stepped round; this many in a row means something is wrong.
constexpr int TemporaryAttempts = 100;

/// Whether `text` is two whole numbers joined by a dash, the process and the count that end a temporary name.
bool IsTemporaryNumber(std::string_view text) {
    const auto allDigits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == part.npos;
    };
    const auto dash = text.find('-');
    return dash != text.npos && allDigits(text.substr(0, dash)) && allDigits(text.substr(dash + 1));
}

}  // namespace

template <class Call>
auto Disk::Operate(Call call) {
    const long number = ++operations;
    if (number >= firstFailing && number <= lastFailing)
        throw std::system_error(ENOSPC, std::generic_category());
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

/// An open regular file, closed when this goes.
class Disk::File {
public:
    /// Takes over a descriptor, and refuses it unless it is a regular file.
    File(Disk& owner, int descriptor) : disk(owner), descriptor(descriptor) {
        struct stat status {};
        try {
            disk.Operate([&] { return fstat(descriptor, &status); });
            if (!S_ISREG(status.st_mode)) throw Refusal(std::errc::invalid_argument, "not a regular file");
        } catch (const std::system_error&) {
            close(descriptor);
            throw;
        }
        names = status.st_nlink;
    }
    File(Disk& owner, const std::string& name, int flags) : File(owner, Open(owner, name, flags)) {}
    ~File() { close(descriptor); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    /// 0 at the end.
    std::size_t Read(std::span<char> buffer) {
        return disk.Operate([&] { return read(descriptor, buffer.data(), buffer.size()); });
    }
    void Write(std::string_view text) {
        while (!text.empty())
            text.remove_prefix(disk.Operate([&] { return write(descriptor, text.data(), text.size()); }));
    }
    void Sync() {
        disk.Operate([&] { return fsync(descriptor); });
    }

    /// How many names the file has, in this folder or elsewhere: more than one for a hard link.
    nlink_t Names() const { return names; }

    static constexpr int Flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    static constexpr mode_t Permissions = 0644;

private:
    static int Open(Disk& disk, const std::string& name, int flags) {
        try {
            return disk.Operate(
                [&] { return openat(disk.folder, name.c_str(), flags | Flags, Permissions); });
        } catch (const std::system_error& error) {
            // What a pipe without a reader, or a device without its hardware, answers.
            if (error.code().value() == ENXIO)
                throw Refusal(std::errc::invalid_argument, "not a regular file");
            // No retry mends either: the link is there until someone removes it.
            if (error.code().value() == ELOOP) {
                throw Refusal(std::errc::too_many_symbolic_link_levels,
                              (flags & O_NOFOLLOW) != 0 ? "a link, which is not followed"
                                                        : "a link that leads round to itself");
            }
            throw;
        }
    }

    Disk& disk;
    int descriptor;
    nlink_t names = 1;
};

Disk::Disk(int folder) : folder(folder) {
    // Otherwise the kernel ends the process at the limit.
    std::signal(SIGXFSZ, SIG_IGN);
}

std::string Disk::Read(const std::string& name) {
    File file(*this, name, O_RDONLY);
    std::string content;
    std::array<char, 4096> buffer;
    while (const std::size_t count = file.Read(buffer)) {
        content.append(buffer.data(), count);
        if (content.size() > LargestFile)
            throw Refusal(std::errc::file_too_large, "larger than a save can be");
    }
    return content;
}

void Disk::Replace(const std::string& name, std::string_view content) {
    if (content.size() > LargestFile) throw Refusal(std::errc::file_too_large, "larger than a save can be");
    int descriptor = -1;
    const std::string temporary = CreateTemporary(name, descriptor);
    try {
        File file(*this, descriptor);
        file.Write(content);
        file.Sync();
        Rename(temporary, name);
    } catch (const std::system_error&) {
        unlinkat(folder, temporary.c_str(), 0);
        throw;
    }
}

std::string Disk::CreateTemporary(const std::string& name, int& descriptor) {
    for (int attempt = 1;; ++attempt) {
        std::string temporary = fmt::format("{}{}{}-{}", name, TemporaryMark, getpid(), ++temporaries);
        try {
            descriptor = Operate([&] {
                return openat(folder, temporary.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | File::Flags, File::Permissions);
            });
            return temporary;
        } catch (const std::system_error& error) {
            if (error.code().value() != EEXIST || attempt == TemporaryAttempts) throw;
        }
    }
}

bool Disk::IsTemporaryName(std::string_view fileName) {
    const auto mark = fileName.rfind(TemporaryMark);
    return mark != fileName.npos && mark != 0 &&
           IsTemporaryNumber(fileName.substr(mark + TemporaryMark.size()));
}

bool Disk::IsOlderTemporaryOf(std::string_view fileName, std::string_view name) {
    return fileName.starts_with(name) && fileName.substr(name.size()).starts_with(OlderTemporaryMark) &&
           IsTemporaryNumber(fileName.substr(name.size() + OlderTemporaryMark.size()));
}

void Disk::Append(const std::string& name, std::string_view text) {
    // Neither kind of link is followed, so that nothing outside the folder grows.
    File file(*this, name, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    if (file.Names() > 1)
        throw Refusal(std::errc::too_many_links, "a link to a file that has another name too");
    file.Write(text);
}

void Disk::Rename(const std::string& from, const std::string& to) {
    Operate([&] { return renameat(folder, from.c_str(), folder, to.c_str()); });
}

void Disk::Remove(const std::string& name) {
    Operate([&] { return unlinkat(folder, name.c_str(), 0) == 0 || errno == ENOENT ? 0 : -1; });
}

fs::file_type Disk::TypeOf(const std::string& name, bool followLinks) const {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, followLinks ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? fs::file_type::not_found : fs::file_type::unknown;
    switch (status.st_mode & S_IFMT) {
        case S_IFREG:
            return fs::file_type::regular;
        case S_IFDIR:
            return fs::file_type::directory;
        case S_IFLNK:
            return fs::file_type::symlink;
        case S_IFIFO:
            return fs::file_type::fifo;
        case S_IFSOCK:
            return fs::file_type::socket;
        case S_IFBLK:
            return fs::file_type::block;
        case S_IFCHR:
            return fs::file_type::character;
        default:
            return fs::file_type::unknown;
    }
}

std::optional<std::uintmax_t> Disk::SizeOf(const std::string& name) const {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return static_cast<std::uintmax_t>(status.st_size);
}

std::vector<std::string> Disk::Names() const {
    std::vector<std::string> names;
    // The listing takes a descriptor of its own, so that it neither closes nor moves the folder's.
    const int listed = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return names;
    DIR* const listing = fdopendir(listed);
    if (!listing) {
        close(listed);
        return names;
    }
    while (const dirent* entry = readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    closedir(listing);
    return names;
}

void Disk::FailOperation(int nth, bool andAllLater) {
    firstFailing = operations + nth;
    lastFailing = andAllLater ? Never : firstFailing.load();
}

void Disk::StopFailing() {
    firstFailing = Never;
    lastFailing = Never;
}
