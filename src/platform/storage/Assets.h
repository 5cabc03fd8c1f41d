#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/JsonNode.h"

/// The built-in assets: the folder "assets" beside the executable. They need no running engine.
namespace Assets {

/// The JSON asset of that name, such as "Levels/GiantLevel 1" (no extension), read once per process.
/// Throws `AssetError` when it is missing or malformed.
JsonNode Load(std::string_view name);
bool Has(std::string_view name);
/// The names, without folder or extension, of a folder's files of one kind, in alphabetical order.
std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

/// Any file, such as "sprites/coin.svg". Throws `AssetError` for a path that leaves the folder.
std::filesystem::path PathOf(std::string_view file);
/// The same, for a file about to be read by another library: throws `AssetError` for one too large.
std::filesystem::path PathToRead(std::string_view file);
/// The file's bytes; none when it is missing. Throws `AssetError` for one past a megabyte, before reading it.
std::optional<std::string> TryRead(std::string_view file);
/// Throws `AssetError` when it is missing or too large.
std::string Read(std::string_view file);

/// A key, token or password from settings.json. Never log one.
std::string Setting(std::string_view key);

/// How often the folder has changed: what is made from the assets and kept is made anew when this changes.
std::uint64_t FolderChanges();

/// While it lives, assets come from another folder.
class FolderOverride {
public:
    explicit FolderOverride(std::filesystem::path folder);
    ~FolderOverride();
    FolderOverride(const FolderOverride&) = delete;
    FolderOverride& operator=(const FolderOverride&) = delete;

private:
    std::filesystem::path earlier;
};

}  // namespace Assets
