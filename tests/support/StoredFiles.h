#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Empty for a missing file.
std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, std::string_view content);

/// The analytics calls recorded since the last take, each as `receiver event {params}`.
std::vector<std::string> TakeAnalytics();
/// The same, each as `receiver event`.
std::vector<std::string> TakeAnalyticsNames();
