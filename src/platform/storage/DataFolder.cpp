/*
 * Keeps the saves and logs of one locked folder. Writes and removals join a backlog that is
 * applied in order; a change that fails stays at its front and is tried again at the next one.
 * Reads see the newest waiting change first, then the disk, then the last content known. Logs
 * bypass the backlog and are given up when space runs out. Failures are noted and told to the
 * player by `ReportFailure`. `backlogMutex` is held while changes are applied and may be followed
 * by `mutex` or `knownMutex`, never the other way round.
 */
#include "platform/storage/DataFolder.h"

#include <chrono>
#include <thread>
#include <utility>

#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/core/MessageLog.h"
#include "platform/storage/UsersOwnFolder.h"

namespace fs = std::filesystem;

namespace {

/// A passing fault (too many open files, a bad moment of the storage) must not cost the player a sound
/// save, nor hold up the game for long.
constexpr int ReadAttempts = 4;
// Four attempts have three pauses between them, so a failing read sleeps for 60 milliseconds in
// all.
constexpr auto PauseBetweenReads = std::chrono::milliseconds(20);

bool IsOutOfSpace(const std::system_error& error) {
    return error.code().value() == ENOSPC || error.code().value() == EDQUOT;
}

}  // namespace

FolderLock DataFolder::Claim(fs::path location) {
    fs::path folder = location.empty() ? UsersOwnFolder() : std::move(location);
    std::error_code notMade, unseen;
    fs::create_directories(folder, notMade);
    // The lock could only tell that the folder is missing, not why it could not be made.
    if (notMade && !fs::is_directory(folder, unseen)) throw FolderUnusable(folder, notMade.message());
    return FolderLock(std::move(folder));
}

// `disk` works through the descriptor of `lock`, so `lock` must be initialised first.
DataFolder::DataFolder(FolderLock claimed) : lock(std::move(claimed)), disk(lock.Descriptor()) {
    RemoveTemporaries();
}

DataFolder::~DataFolder() {
    ReportFailure();
}

std::string DataFolder::Checked(std::string_view name) {
    // The length is given because the set includes the null character, where a plain literal would
    // end.
    constexpr std::string_view forbidden("/\\\0", 3);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(forbidden) != name.npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
    return std::string(name);
}

fs::path DataFolder::PathOf(std::string_view name) const {
    return lock.Path() / Checked(name);
}

// A waiting change decides before the disk does: a file whose removal still waits counts as gone.
bool DataFolder::Has(std::string_view name) const {
    const auto waiting = LatestWaiting(name);
    return waiting ? waiting->content.has_value() : IsOnDisk(name);
}

// None means that there is no such file or that its removal waits. A refusal by the disk is final
// and throws `AssetError`; other system errors are retried, and `ReadError` comes only when no
// earlier content is remembered.
std::optional<std::string> DataFolder::Read(std::string_view name) {
    if (const auto waiting = LatestWaiting(name)) return waiting->content;
    if (!IsOnDisk(name)) return std::nullopt;
    for (int attempt = 1;; ++attempt) {
        try {
            std::string content = disk.Read(Checked(name));
            Remember(name, content);
            return content;
        } catch (const Disk::Refusal& refusal) {
            throw AssetError(fmt::format("{}: {}", name, refusal.what()));
        } catch (const std::system_error& error) {
            if (attempt < ReadAttempts) {
                std::this_thread::sleep_for(PauseBetweenReads);
            } else if (auto remembered = Remembered(name)) {
                return *std::move(remembered);
            } else {
                throw ReadError(fmt::format("{} cannot be read just now ({})", name, error.what()));
            }
        }
    }
}

void DataFolder::Remember(std::string_view name, std::optional<std::string> content) {
    const std::scoped_lock lock(knownMutex);
    const auto found = known.find(name);
    if (found != known.end()) {
        found->second = std::move(content);
    } else {
        known.emplace(name, std::move(content));
    }
}

// The outer optional is empty when nothing is known of the name; the inner one is empty when the
// file was last removed.
std::optional<std::optional<std::string>> DataFolder::Remembered(std::string_view name) const {
    const std::scoped_lock lock(knownMutex);
    const auto found = known.find(name);
    if (found == known.end()) return std::nullopt;
    return found->second;
}

bool DataFolder::IsOnDisk(std::string_view name) const {
    return disk.TypeOf(Checked(name)) != fs::file_type::not_found;
}

std::optional<DataFolder::Change> DataFolder::LatestWaiting(std::string_view name) const {
    // Checked before locking, so that with no backlog a read does not wait behind a write in
    // progress.
    if (!behind) return std::nullopt;
    const std::scoped_lock lock(backlogMutex);
    // Searched from the back, because a name can wait more than once and the newest change counts.
    const auto latest = std::ranges::find(backlog.rbegin(), backlog.rend(), name, &Change::name);
    return latest != backlog.rend() ? std::optional(*latest) : std::nullopt;
}

void DataFolder::NoteFailure(std::string& note, const fs::path& path, const std::system_error& error) {
    const std::scoped_lock lock(mutex);
    // Only the first failure is kept until it is reported.
    if (note.empty()) note = fmt::format("{} ({})", path.string(), error.what());
}

// Turns a system error into a note and false. A bad name throws from `PathOf`, outside the `try`,
// and reaches the caller.
template <class Operation>
bool DataFolder::Attempt(std::string_view name, Operation operation) {
    const fs::path path = PathOf(name);
    try {
        operation(std::string(name));
        return true;
    } catch (const std::system_error& error) {
        NoteFailure(firstFailure, path, error);
        return false;
    }
}

bool DataFolder::Write(std::string_view name, std::string_view content) {
    return Submit({std::string(name), std::string(content)});
}

// Gives false when there is nothing to remove, and also when the removal has to wait.
bool DataFolder::Remove(std::string_view name) {
    return Has(name) && Submit({std::string(name), std::nullopt});
}

// True only when the whole backlog has reached the disk, so an older change that is stuck makes a
// later one give false too.
bool DataFolder::Submit(Change change) {
    PathOf(change.name);  // A bad name must throw before it can hold up the backlog.
    const std::scoped_lock lock(backlogMutex);
    // Only the last entry is replaced, which keeps the order between files. With a=1, b=1 waiting,
    // a=2 is added at the end, and a=3 then takes the place of a=2.
    if (!backlog.empty() && backlog.back().name == change.name) backlog.pop_back();
    backlog.push_back(std::move(change));
    // Stops at the first failure and leaves that change in place. While `holding` is set nothing
    // is applied, and changes only gather.
    while (!holding && !backlog.empty() && Apply(backlog.front())) {
        Remember(backlog.front().name, std::move(backlog.front().content));
        backlog.pop_front();
    }
    behind = !backlog.empty();
    return backlog.empty();
}

// When the disk is full, each round gives up one piece of a log and tries again. The loop ends
// with success, with another error, or when no log is left to remove.
bool DataFolder::Apply(const Change& change) {
    return Attempt(change.name, [&](const std::string& name) {
        SecureIfUnreadable(change.name);
        RemoveOlderTemporaries(change.name);
        while (true) {
            try {
                return change.content ? disk.Replace(name, *change.content) : disk.Remove(name);
            } catch (const std::system_error& error) {
                if (!IsOutOfSpace(error) || !MakeRoom()) throw;
            }
        }
    });
}

// Removes one file per call, the rotated part before the current log, and returns false when
// nothing could be removed.
bool DataFolder::MakeRoom() {
    // Set first, so that new log lines do not take the space being freed.
    logsStopped = true;
    std::set<std::string, std::less<>> names;
    {
        const std::scoped_lock lock(mutex);
        // Copied because `NoteFailure` below locks the same mutex.
        names = logs;
    }
    for (const std::string& name : names) {
        for (const std::string& part : {name + ".1", name}) {
            if (disk.TypeOf(part) == fs::file_type::not_found) continue;
            try {
                disk.Remove(part);
                NoteFailure(logFailure, PathOf(name), std::system_error(ENOSPC, std::generic_category()));
                return true;
            } catch (const std::system_error&) {
                // The next part may yet go.
            }
        }
    }
    return false;
}

bool DataFolder::Append(std::string_view name, std::string_view text, std::uintmax_t rotateAtBytes) {
    if (logsStopped) return false;
    const fs::path path = PathOf(name);
    const std::string file(name);
    {
        const std::scoped_lock lock(mutex);
        // Noted before the first write, so that `MakeRoom` can find this log.
        if (!logs.contains(name)) logs.emplace(name);
    }
    try {
        const auto size = disk.SizeOf(file);
        // With a limit of 100, a log of 95 bytes and a text of 10 moves the log to ".1" and starts
        // a new one; a text of 5 still fits.
        if (size && *size + text.size() > rotateAtBytes) disk.Rename(file, file + ".1");
        disk.Append(file, text);
        return true;
    } catch (const std::system_error& error) {
        // A log that would take the last of the space stops, and leaves it to the saves.
        if (IsOutOfSpace(error) || error.code().value() == EFBIG) logsStopped = true;
        NoteFailure(logFailure, path, error);
        return false;
    }
}

// If the file cannot be moved, its name is remembered in `unreadable`, and the message comes once
// for that name. `SecureIfUnreadable` then tries the move again before anything is written there.
void DataFolder::SetAside(std::string_view name, std::string_view reason) {
    const auto newName = MoveAside(name);
    if (!newName) {
        const std::scoped_lock lock(mutex);
        if (!unreadable.emplace(name).second) return;
    }
    MessageLog::Message(
        fmt::format("The save {} cannot be read, so defaults take its place. It is kept as {}. ({})", name,
                    PathOf(newName.value_or(std::string(name))).string(), reason));
}

// Keeps the first reason only. The first lock is released before the second is taken, because
// `Submit` takes them in the opposite order.
void DataFolder::HoldChanges(std::string_view reason) {
    {
        const std::scoped_lock lock(mutex);
        if (heldFor.empty()) heldFor = reason;
    }
    const std::scoped_lock lock(backlogMutex);
    holding = true;
}

// Each of the three messages is given at most once. Its flag is set only when there is something
// to tell, so an early call does not use it up.
void DataFolder::ReportFailure() {
    const std::scoped_lock lock(mutex);
    if (!logFailure.empty() && !std::exchange(logFailureReported, true)) {
        MessageLog::Message(
            fmt::format("Cannot add to the log {}. The game and its saves go on.", logFailure));
    }
    if (!heldFor.empty() && !std::exchange(holdReported, true)) {
        MessageLog::Message(fmt::format(
            "The save {}. The game plays on, but saves nothing until the file can be read and the game is "
            "started again.",
            heldFor));
    }
    if (!firstFailure.empty() && !std::exchange(failureReported, true)) {
        MessageLog::Message(fmt::format(
            "Cannot save {}. The game plays on, but new progress may not be kept.", firstFailure));
    }
}

std::optional<std::string> DataFolder::MoveAside(std::string_view name) {
    std::string newName = fmt::format("{}.unreadable", name);
    // A link at a name is something there too, even one that leads nowhere.
    const auto taken = [this](const std::string& file) {
        return disk.TypeOf(file, false) != fs::file_type::not_found;
    };
    // For "a.json" the names tried are "a.json.unreadable", "a.json.unreadable-2",
    // "a.json.unreadable-3" and so on, so no file kept earlier is replaced.
    for (int number = 2; taken(newName); ++number) newName = fmt::format("{}.unreadable-{}", name, number);
    if (!Attempt(name, [&](const std::string& file) { disk.Rename(file, newName); })) return std::nullopt;
    return newName;
}

void DataFolder::SecureIfUnreadable(std::string_view name) {
    std::unique_lock lock(mutex);
    if (!unreadable.contains(name)) return;
    // Released because a failing `MoveAside` locks the same mutex to note its failure.
    lock.unlock();
    // Throwing here ends the attempt before the save is replaced, and the change stays in the
    // backlog.
    if (IsOnDisk(name) && !MoveAside(name))
        throw std::system_error(std::make_error_code(std::errc::file_exists));
    lock.lock();
    unreadable.erase(std::string(name));
}

template <class Leftover>
void DataFolder::RemoveLeftovers(Leftover isLeftover) {
    for (const std::string& name : disk.Names()) {
        // Links and folders are left alone, even when their name matches.
        if (!isLeftover(name) || disk.TypeOf(name, false) != fs::file_type::regular) continue;
        try {
            disk.Remove(name);
        } catch (const std::system_error&) {
            // Left for the next launch; it is in no save's way.
        }
    }
}

void DataFolder::RemoveTemporaries() {
    RemoveLeftovers(Disk::IsTemporaryName);
}

void DataFolder::RemoveOlderTemporaries(std::string_view name) {
    // The folder is searched once per name, before its first change is applied. This set has no
    // lock of its own: it is reached through `Apply`, under `backlogMutex`.
    if (!olderTemporariesSought.emplace(name).second) return;
    RemoveLeftovers([name](std::string_view file) { return Disk::IsOlderTemporaryOf(file, name); });
}
