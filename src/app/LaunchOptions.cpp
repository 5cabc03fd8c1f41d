/*
 * Turns the arguments into the settings of the engine, the display and the run. Each option but
 * the screenshot is read into an optional, so that one left out can be told from one given, and
 * the defaults are worked out from that afterwards. The order matters there: the size scales the
 * density, a given density then replaces the result, and the display copies the final size last.
 */
#include "app/LaunchOptions.h"

#include <cstdint>
#include <limits>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "platform/core/CommandLine.h"

namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;
constexpr int LowestDpi = 10;
constexpr int HighestDpi = 2000;
constexpr int FramesBeforeScreenshot = 60;
/// A day at 60 frames a second: a run that is to quit by itself does so in a time someone waits for.
constexpr int MostFrames = 24 * 60 * 60 * 60;

void ReadSize(std::string_view text, EngineOptions& engine) {
    const std::size_t cross = text.find('x');
    // Without an 'x', `cross + 1` wraps to 0 and both sides are the whole text. The test of
    // `cross` below still refuses it.
    const auto width = ToNumber(text.substr(0, cross), SmallestSide, LargestSide);
    const auto height = ToNumber(text.substr(cross + 1), SmallestSide, LargestSide);
    if (cross == text.npos || !width || !height) {
        throw std::runtime_error(
            fmt::format("--size needs WxH, each from {} to {}, as in 540x1170, not '{}'.", SmallestSide,
                        LargestSide, text));
    }
    // Unless told otherwise, a larger size is the same phone with finer pixels.
    engine.dpi *= static_cast<float>(*height) / engine.screenHeight;
    // Stored only now, because the scaling above divides by the old height: going from 1170 to
    // 2340 doubles the density.
    engine.screenWidth = *width;
    engine.screenHeight = *height;
}

}  // namespace

std::optional<LaunchOptions> LaunchOptions::Parse(int argumentCount, char** arguments) {
    std::string screenshot;
    std::optional<std::string> dataFolder, size;
    std::optional<float> dpi;
    std::optional<std::uint64_t> seed;
    std::optional<int> frames;
    CLI::App app("Tetherspear: hold the base with a spear on an elastic rope.", "tetherspear");
    app.add_option("--data-dir", dataFolder, "The folder for saves, in place of the user's own")
        ->type_name("DIR");
    app.add_option("--size", size, "The window's size in pixels")->type_name("WxH");
    app.add_option("--dpi", dpi, "The screen's dots per inch")
        ->type_name("N")
        ->check(NumberFrom<float>(LowestDpi, HighestDpi));
    app.add_option("--seed", seed, "Fixes all chance")
        ->type_name("N")
        ->check(NumberFrom<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
    app.add_option("--frames", frames, "Quits after that many frames of 1/60 s")
        ->type_name("N")
        ->check(NumberFrom(1, MostFrames));
    app.add_option("--screenshot", screenshot, "Saves the last frame; needs no display")->type_name("PNG");
    if (!ParseCommandLine(app, argumentCount, arguments)) return std::nullopt;

    // An empty folder would mean the user's own, which is not what a folder given by hand asks for.
    if (dataFolder && dataFolder->empty()) throw std::runtime_error("--data-dir needs a folder, not ''.");
    LaunchOptions options{.engine = {.dataFolder = dataFolder.value_or(""), .useDevices = true},
                          .screenshot = screenshot};
    // Tests whether a seed was given, not its value, so `--seed 0` is a fixed seed like the
    // others. Without one, each run draws its own.
    options.engine.seed = seed ? *seed : std::random_device()();
    if (size) ReadSize(*size, options.engine);
    if (dpi) options.engine.dpi = *dpi;
    // A run for a picture has to end by itself. `--frames` is applied after this and wins, so 10
    // frames with a screenshot means 10.
    if (!screenshot.empty()) options.frames = FramesBeforeScreenshot;
    if (frames) options.frames = frames;

    using Mode = DisplayOptions::Mode;
    // Only a plain run insists on a window; `main` also goes by this mode when it decides whether
    // to show an error in one. A size given by hand is not shrunk to the desktop.
    options.display = {.mode = screenshot.empty() ? Mode::Window : Mode::WindowIfPossible,
                       .title = "Tetherspear",
                       .width = options.engine.screenWidth,
                       .height = options.engine.screenHeight,
                       .shrinkToFitDesktop = !size,
                       .dpiFollowsHeight = !dpi};
    return options;
}
