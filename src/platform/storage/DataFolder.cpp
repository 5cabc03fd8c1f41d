#include "platform/storage/DataFolder.h"

#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/core/Errors.h"
#include "platform/core/MessageLog.h"

namespace fs = std::filesystem;

namespace {

/// One passing fault must not cost the player a sound save.
constexpr int ReadAttempts = 2;

fs::path UsersOwnFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "Tetherspear"), SDL_free);
    return path ? path.get() : "tetherspear-data";
}

}  // namespace

DataFolder::DataFolder(fs::path location)
    : folder(location.empty() ? UsersOwnFolder() : std::move(location)) {
    std::error_code reportedByFirstWrite;
    fs::create_directories(folder, reportedByFirstWrite);
}

DataFolder::~DataFolder() {
    ReportFailure();
}

fs::path DataFolder::PathOf(std::string_view name) const {
    constexpr std::string_view forbidden("/\\\0", 3);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(forbidden) != name.npos)
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
    return folder / name;
}

bool DataFolder::Has(std::string_view name) const {
    const auto waiting = LatestWaiting(name);
    return waiting ? waiting->content.has_value() : IsOnDisk(name);
}

std::optional<std::string> DataFolder::Read(std::string_view name) {
    if (const auto waiting = LatestWaiting(name)) return waiting->content;
    if (!IsOnDisk(name)) return std::nullopt;
    for (int attempt = 1;; ++attempt) {
        try {
            return disk.Read(PathOf(name));
        } catch (const std::system_error& error) {
            if (attempt == ReadAttempts)
                throw AssetError(fmt::format("{}: {}", name, error.code().message()));
        }
    }
}

bool DataFolder::IsOnDisk(std::string_view name) const {
    std::error_code unreachable;
    return fs::exists(PathOf(name), unreachable);
}

std::optional<DataFolder::Change> DataFolder::LatestWaiting(std::string_view name) const {
    if (!behind) return std::nullopt;
    const std::scoped_lock lock(backlogMutex);
    const auto latest = std::ranges::find(backlog.rbegin(), backlog.rend(), name, &Change::name);
    return latest != backlog.rend() ? std::optional(*latest) : std::nullopt;
}

template <class Operation>
bool DataFolder::Attempt(std::string_view name, Operation operation) {
    const fs::path path = PathOf(name);
    try {
        operation(path);
        return true;
    } catch (const std::system_error& error) {
        const std::scoped_lock lock(mutex);
        if (firstFailure.empty())
            firstFailure = fmt::format("{} ({})", path.string(), error.code().message());
        return false;
    }
}

bool DataFolder::Write(std::string_view name, std::string_view content) {
    return Submit({std::string(name), std::string(content)});
}

bool DataFolder::Remove(std::string_view name) {
    return Has(name) && Submit({std::string(name), std::nullopt});
}

bool DataFolder::Submit(Change change) {
    PathOf(change.name);  // A bad name must throw before it can hold up the backlog.
    const std::scoped_lock lock(backlogMutex);
    if (!backlog.empty() && backlog.back().name == change.name) backlog.pop_back();
    backlog.push_back(std::move(change));
    while (!backlog.empty() && Apply(backlog.front())) backlog.pop_front();
    behind = !backlog.empty();
    return backlog.empty();
}

bool DataFolder::Apply(const Change& change) {
    return Attempt(change.name, [&](const fs::path& path) {
        SecureIfUnreadable(change.name);
        change.content ? disk.Replace(path, *change.content) : disk.Remove(path);
    });
}

bool DataFolder::Append(std::string_view name, std::string_view text, std::uintmax_t rotateAtBytes) {
    return Attempt(name, [&](const fs::path& path) {
        std::error_code missing;
        const auto size = fs::file_size(path, missing);
        if (!missing && size + text.size() > rotateAtBytes) disk.Rename(path, path.string() + ".1");
        disk.Append(path, text);
    });
}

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

void DataFolder::ReportFailure() {
    const std::scoped_lock lock(mutex);
    if (firstFailure.empty() || std::exchange(failureReported, true)) return;
    MessageLog::Message(
        fmt::format("Cannot save {}. The game plays on, but new progress may not be kept.", firstFailure));
}

std::optional<std::string> DataFolder::MoveAside(std::string_view name) {
    std::string newName = fmt::format("{}.unreadable", name);
    for (int number = 2; IsOnDisk(newName); ++number) newName = fmt::format("{}.unreadable-{}", name, number);
    if (!Attempt(name, [&](const fs::path& path) { disk.Rename(path, PathOf(newName)); }))
        return std::nullopt;
    return newName;
}

void DataFolder::SecureIfUnreadable(std::string_view name) {
    std::unique_lock lock(mutex);
    if (!unreadable.contains(name)) return;
    lock.unlock();
    if (IsOnDisk(name) && !MoveAside(name))
        throw std::system_error(std::make_error_code(std::errc::file_exists));
    lock.lock();
    unreadable.erase(std::string(name));
}
