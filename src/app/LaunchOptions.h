#pragma once

#include <filesystem>
#include <optional>

#include "platform/Engine.h"
#include "platform/window/Display.h"

/// What the command line asks for.
struct LaunchOptions {
    /// Empty when it only asked for the usage, which has been printed. Throws `std::runtime_error`, with a
    /// sentence for the user, for a bad option.
    static std::optional<LaunchOptions> Parse(int argumentCount, char** arguments);

    EngineOptions engine;
    DisplayOptions display;
    std::optional<int> frames;
    std::filesystem::path screenshot;  ///< Empty for none.
};
