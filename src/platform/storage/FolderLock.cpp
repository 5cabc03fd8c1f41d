/*
 * Opens a folder and takes an exclusive flock on it, trying again at short intervals until a
 * deadline; the open descriptor then carries the lock, passes on with a move, and frees it when
 * closed.
 */
#include "platform/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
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

FolderUnusable::FolderUnusable(const std::filesystem::path& folder, std::string_view reason)
    : std::runtime_error(
          fmt::format("The saves folder {} cannot be used ({}). Choose another with --data-dir.",
                      folder.string(), reason)) {}

FolderLock::FolderLock(std::filesystem::path folder, std::chrono::milliseconds patience)
    : path(std::move(folder)) {
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) throw FolderUnusable(path, std::strerror(errno));
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Kept at once, because later calls may change errno.
        const int reason = errno;
        if (reason == EINTR) continue;
        // The lock is tried before the clock is looked at: with a patience of 120 ms, tries come
        // at about 0, 50, 100 and 150 ms, and the last gives up.
        if (reason == EWOULDBLOCK && std::chrono::steady_clock::now() <= deadline) {
            std::this_thread::sleep_for(Pause);
            continue;
        }
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(std::exchange(descriptor, -1));
        if (reason == EWOULDBLOCK) {
            throw FolderInUse(fmt::format(
                "Another copy of the game is using the saves in {}. Close it, then start the game again.",
                path.string()));
        }
        throw FolderUnusable(fmt::format(
            "The saves in {} cannot be locked against a second copy of the game ({}), so the game does not "
            "start on them. Choose another folder with --data-dir.",
            path.string(), std::strerror(reason)));
    }
}

// Leaves -1 in the source, so that its destructor does not close the descriptor.
FolderLock::FolderLock(FolderLock&& other) noexcept
    : path(std::move(other.path)), descriptor(std::exchange(other.descriptor, -1)) {}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}
