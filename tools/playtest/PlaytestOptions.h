#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/services/AdNetwork.h"

/// What the command line asks for.
struct PlaytestOptions {
    /// Empty when it only asked for the usage, which has been printed. Throws `std::runtime_error` for a
    /// bad option.
    static std::optional<PlaytestOptions> Parse(int argumentCount, char** arguments);

    std::string player = "skilled";
    bool buysNothing = false;
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;  ///< Empty for a fresh one.
    std::optional<int> level;
    int skillLevel = 0;  ///< Of the skills that each scene begins with; 0 for none.
    std::optional<int> waves;
    std::optional<int> untilLevel;
    double seconds = 0;  ///< Of play, pauses included.
    AdNetwork::Mode ads = AdNetwork::Mode::Interactive;
    int framesPerSecond = 60;
    bool draw = false;
    std::filesystem::path shotsFolder;     ///< Empty for no pictures.
    std::filesystem::path soundFile;       ///< Empty for no recording.
    std::filesystem::path soundTraceFile;  ///< Empty for no trace.
};
