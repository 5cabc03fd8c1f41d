#include "PlaytestOptions.h"

#include <algorithm>
#include <limits>

#include <CLI/CLI.hpp>

#include "platform/core/CommandLine.h"

namespace {

/// Without `--seconds`, a player that cannot win still comes to an end.
constexpr double DefaultSecondsPerWave = 600;

// Without `--draw`, the longest run ends within the hour: headless, the game plays over a hundred times as
// fast as a person does, and a wave takes a minute or two of play.
constexpr int MostWaves = 500;
constexpr double LongestRun = MostWaves * DefaultSecondsPerWave;
/// Ten times the campaign, into the loop that follows it.
constexpr int HighestLevel = 500;
/// Far beyond what a chapter's level-ups reach. The cost of a frame grows with it: at 1,000, a wave takes
/// half a minute.
constexpr int HighestSkillLevel = 50;
/// The shortest run that still plays a frame at the slowest rate.
constexpr double ShortestRun = 0.1;

constexpr int SlowestFrameRate = 10;
constexpr int FastestFrameRate = 1000;

}  // namespace

std::optional<PlaytestOptions> PlaytestOptions::Parse(int argumentCount, char** arguments) {
    using Mode = AdNetwork::Mode;
    // "finish" shows the real cards, which only the monkey ever skips.
    const std::map<std::string, Mode> adModes{
        {"finish", Mode::Interactive}, {"skip", Mode::Skip}, {"fail", Mode::Fail}, {"none", Mode::None}};

    PlaytestOptions options;
    std::string ads = "finish";
    std::optional<double> seconds;
    CLI::App app("Plays Tetherspear without a window, as fast as it can, and reports on the run.",
                 "playtest");
    app.add_option("--player", options.player, "Who plays")
        ->check(CLI::IsMember({"skilled", "novice", "idle", "monkey"}));
    app.add_flag("--buy-nothing", options.buysNothing,
                 "The skilled or novice player leaves the upgrade cards alone");
    app.add_option("--seed", options.seed, "Fixes all chance, the player's too")
        ->check(NumberFrom<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
    app.add_option("--data-dir", options.dataFolder, "The folder for saves, in place of a fresh one");
    app.add_option("--level", options.level, "The level to start at")->check(NumberFrom(1, HighestLevel));
    app.add_option("--skills", options.skillLevel,
                   "Fills the free slots of every scene with skills of that level")
        ->check(NumberFrom(0, HighestSkillLevel));
    app.add_option("--waves", options.waves, "Stops after that many wins")->check(NumberFrom(1, MostWaves));
    app.add_option("--until-level", options.untilLevel,
                   "Stops on reaching that level, however many retries it takes")
        ->check(NumberFrom(1, HighestLevel));
    app.add_option("--seconds", seconds, "Stops after that much play (600 for each wave asked for)")
        ->check(NumberFrom(ShortestRun, LongestRun));
    app.add_option("--ads", ads, "How advertisements end")->check(CLI::IsMember(adModes));
    app.add_option("--fps", options.framesPerSecond, "Frames in a second of play")
        ->check(NumberFrom(SlowestFrameRate, FastestFrameRate));
    app.add_flag("--draw", options.draw, "Draws every frame, and reports the cost");
    app.add_option("--shots", options.shotsFolder, "Saves pictures of the run in this folder");
    app.add_option("--sound", options.soundFile, "Records what the run sounds like as a WAV file");
    app.add_option("--sound-trace", options.soundTraceFile,
                   "Writes, as JSON, how far each kind of sound stood over the rest of the mix");
    if (!ParseCommandLine(app, argumentCount, arguments)) return std::nullopt;
    options.ads = adModes.at(ads);
    options.seconds = seconds.value_or(
        std::min(DefaultSecondsPerWave * options.waves.value_or(options.untilLevel.value_or(1)), LongestRun));
    return options;
}
