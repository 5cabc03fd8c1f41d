#include "platform/storage/Disk.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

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

class Disk::File {
public:
    File(Disk& owner, const fs::path& path, int flags)
        : disk(owner),
          descriptor(disk.Operate([&] { return open(path.c_str(), flags | O_CLOEXEC, Permissions); })) {}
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

private:
    static constexpr mode_t Permissions = 0644;

    Disk& disk;
    int descriptor;
};

std::string Disk::Read(const fs::path& path) {
    File file(*this, path, O_RDONLY | O_NONBLOCK);
    std::string content;
    std::array<char, 4096> buffer;
    while (const std::size_t count = file.Read(buffer)) {
        content.append(buffer.data(), count);
        if (content.size() > LargestFile) throw std::system_error(EFBIG, std::generic_category());
    }
    return content;
}

void Disk::Replace(const fs::path& path, std::string_view content) {
    const fs::path temporary = path.string() + ".tmp";
    try {
        File file(*this, temporary, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content);
        file.Sync();
        Rename(temporary, path);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
}

void Disk::Append(const fs::path& path, std::string_view text) {
    File(*this, path, O_WRONLY | O_CREAT | O_APPEND).Write(text);
}

void Disk::Rename(const fs::path& from, const fs::path& to) {
    Operate([&] { return rename(from.c_str(), to.c_str()); });
}

void Disk::Remove(const fs::path& path) {
    Operate([&] { return unlink(path.c_str()) == 0 || errno == ENOENT ? 0 : -1; });
}

void Disk::FailOperation(int nth, bool andAllLater) {
    firstFailing = operations + nth;
    lastFailing = andAllLater ? Never : firstFailing.load();
}

void Disk::StopFailing() {
    firstFailing = Never;
    lastFailing = Never;
}
