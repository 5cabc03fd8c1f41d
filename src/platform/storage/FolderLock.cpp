#include "platform/storage/FolderLock.h"

#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

constexpr auto Pause = 50ms;

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder, std::chrono::milliseconds patience) {
    const auto path = folder / FileName;
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (descriptor < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() > deadline) {
            const bool inUse = errno == EWOULDBLOCK;
            close(std::exchange(descriptor, -1));
            if (!inUse) return;
            throw FolderInUse(fmt::format(
                "Another copy of the game is using the saves in {}. Close it, then start the game again.",
                folder.string()));
        }
        std::this_thread::sleep_for(Pause);
    }
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}
