#pragma once

#include <filesystem>
#include <map>
#include <string>

/// The content of a data folder's files, by name.
using SaveFiles = std::map<std::string, std::string>;

inline constexpr char UpgradeFile[] = "UpgradeData.json";
inline constexpr char LegacyFile[] = "JsonDatas.json";
inline constexpr char ChapterFile[] = "Chapter_1.json";

/// The sound saves of a rich player in the first chapter, whose skills the seed picks. The upgrades of every
/// other seed are still in the legacy file.
SaveFiles SampleSaves(int seed, int level);

/// The legacy file's content as the other files have theirs, and back.
std::string Unscrambled(std::string_view content);
std::string Scrambled(std::string_view text);

void WriteFiles(const std::filesystem::path& folder, const SaveFiles& files);
SaveFiles ReadFiles(const std::filesystem::path& folder);
