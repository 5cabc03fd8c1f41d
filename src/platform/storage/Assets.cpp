/*
 * Reads files from one process-wide folder and keeps each parsed JSON asset in memory. Every path
 * goes through `PathOf`, which refuses to leave the folder, and reads are limited in size. A
 * folder override swaps the folder, drops what was loaded and raises the change count, both when
 * it begins and when it ends.
 */
#include "platform/storage/Assets.h"

#include <fstream>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/core/Errors.h"

namespace fs = std::filesystem;

namespace Assets {
namespace {

fs::path FolderBesideExecutable() {
    const std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
    return fs::path(base ? base.get() : ".") / "assets";
}

/// Assets never change, so what one engine has read serves the next.
struct Library {
    fs::path folder = FolderBesideExecutable();
    std::map<std::string, JsonNode, std::less<>> loaded;
    std::uint64_t changes = 0;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

fs::path SwitchFolder(fs::path folder) {
    // Loaded names are relative to the folder, so entries kept from the old one would answer for
    // the new one.
    TheLibrary().loaded.clear();
    ++TheLibrary().changes;
    return std::exchange(TheLibrary().folder, std::move(folder));
}

/// Bytes. The largest asset is some kilobytes: a file far past that is no asset, and is never read whole.
constexpr std::uintmax_t LargestAsset = 1 << 20;

AssetError TooLarge(std::string_view file) {
    return AssetError(
        fmt::format("assets/{} is larger than any asset may be ({} bytes)", file, LargestAsset));
}

std::string JsonFile(std::string_view name) {
    return fmt::format("{}.json", name);
}

}  // namespace

JsonNode Load(std::string_view name) {
    auto& loaded = TheLibrary().loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const std::string file = JsonFile(name);
    // A failed read or parse throws before anything is stored, so the next call tries the file
    // again.
    return loaded.emplace(name, JsonNode::Parse(Read(file), "assets/" + file)).first->second;
}

// Tells only that a file is there; `Load` may still throw if it is malformed.
bool Has(std::string_view name) {
    std::error_code unreadable;
    return TheLibrary().loaded.contains(name) || fs::is_regular_file(PathOf(JsonFile(name)), unreadable);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code missing;
    // A missing folder gives an empty list, not an exception.
    for (const auto& entry : fs::directory_iterator(PathOf(folder), missing)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

fs::path PathOf(std::string_view file) {
    const fs::path relative(file);
    // Compares whole path parts: "a/../b" is refused even though it stays inside, while "a..b"
    // passes. An absolute path must be refused because joining it would replace the folder.
    if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0)
        throw AssetError(fmt::format("\"{}\" lies outside the assets", file));
    return TheLibrary().folder / relative;
}

fs::path PathToRead(std::string_view file) {
    const fs::path path = PathOf(file);
    std::error_code missing;
    // On an error `file_size` returns the largest possible number, so without the second test a
    // missing file would be called too large.
    if (fs::file_size(path, missing) > LargestAsset && !missing) throw TooLarge(file);
    return path;
}

std::optional<std::string> TryRead(std::string_view file) {
    const fs::path path = PathOf(file);
    std::error_code missing;
    const auto size = fs::file_size(path, missing);
    if (missing) return std::nullopt;
    if (size > LargestAsset) throw TooLarge(file);
    std::string bytes(size, '\0');
    // A file that yields fewer bytes than its size counts as missing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string Read(std::string_view file) {
    auto bytes = TryRead(file);
    if (!bytes) throw AssetError(fmt::format("assets/{} is missing", file));
    return std::move(*bytes);
}

std::uint64_t FolderChanges() {
    return TheLibrary().changes;
}

std::string Setting(std::string_view key) {
    return Load("settings")[key].String();
}

FolderOverride::FolderOverride(fs::path folder) : earlier(SwitchFolder(std::move(folder))) {}

// Puts back the folder that was in use before, so nested overrides must end in reverse order.
FolderOverride::~FolderOverride() {
    SwitchFolder(std::move(earlier));
}

}  // namespace Assets
