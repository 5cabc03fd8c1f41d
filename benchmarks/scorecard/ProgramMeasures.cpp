/*
 * Takes the measures that need a process of their own, by launching programs and either timing
 * them or reading what they print. Run starts one and waits for its exit. Playtest sends the
 * output to a temporary file and parses its last line, whose fields are then set against limits. A
 * program that fails ends the measure with an exception, so no figure is recorded from it.
 */
#include <fstream>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Measures.h"
#include "Scorecard.h"
#include "Stopwatch.h"
#include "platform/storage/JsonNode.h"
#include "platform/storage/TemporaryFolder.h"

namespace {

// An odd number, so the median is a true middle: index 9 / 2 = 4 of the sorted times, with four on
// either side.
constexpr int Launches = 9;

/// Runs a program to its end, with what it prints going to `output`. Throws when it fails.
void Run(std::vector<std::string> command, const std::filesystem::path& output = "/dev/null") {
    // These pointers lead into the strings of `command`, which must stay unchanged until the
    // spawn. The null at the end marks where the arguments stop.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The file is created when absent but not emptied, so `output` should be new or a device.
    // Error output is not redirected and still shows.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    pid_t child = 0;
    const bool started = posix_spawn(&child, arguments[0], &files, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&files);

    int status = 0;
    // The status is 0 only after a normal exit with code 0, so death by a signal counts as failure
    // too.
    if (!started || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("{} failed.", command.front()));
}

/// The report on a playtest's last line.
JsonNode Playtest(const std::filesystem::path& programs, std::vector<std::string> options) {
    const TemporaryFolder folder;
    options.insert(options.begin(), programs / "playtest");
    Run(options, folder.Path() / "output");

    std::ifstream output(folder.Path() / "output");
    std::string lastLine;
    // A single newline at the end of the output does not produce an empty last line here.
    for (std::string line; std::getline(output, line);) lastLine = line;
    return JsonNode::Parse(lastLine, "The playtest's report");
}

}  // namespace

void MeasureCampaign(Scorecard& card, const std::filesystem::path& programs) {
    const JsonNode report = Playtest(programs, {"--waves", "45"});
    const float played = report["game_seconds"].Float();
    const float waited = report["wall_seconds"].Float();
    card.AtMost("peak_rss_mb", report["peak_rss_mb"].Float(), 80,
                fmt::format("an undrawn playtest that won {} waves", report["waves_won"].Int()));
    // For example, 4500 s of play in 30 s gives 150.
    card.AtLeast("playtest_over_real_time", played / waited, 100,
                 fmt::format("{:.0f} s of play in {:.1f} s", played, waited));
}

// Each side is timed from launch to exit, so the game's also counts its first save and its clean-up.
void MeasureStartup(Scorecard& card, const std::filesystem::path& programs) {
    Stopwatch game;
    Stopwatch bare;
    // The two programs take turns, so a slow spell of the machine tends to fall on both. The data
    // folder is made and removed outside the timed work.
    for (int launch = 0; launch < Launches; ++launch) {
        const TemporaryFolder data;
        game.Time([&] {
            Run({programs / "tetherspear", "--frames", "1", "--size", "540x1170", "--data-dir", data.Path()});
        });
        bare.Time([&] { Run({programs / "bare_window"}); });
    }
    card.AtMost("startup_over_bare", game.Median() / bare.Median(), 4,
                fmt::format("{:.0f} ms, bare window {:.0f} ms", game.Median(), bare.Median()));
}

void MeasureChapter(Scorecard& card, const std::filesystem::path& programs) {
    const JsonNode report = Playtest(programs, {"--draw", "--waves", "15", "--fps", "20"});
    const float worst = report["frame_ms_max"].Float();
    const float median = report["frame_ms_p50"].Float();
    card.AtMost("worst_frame_ratio", worst / median, 3,
                fmt::format("{:.1f} ms, median {:.1f} ms (99th percentile {:.1f} ms)", worst, median,
                            report["frame_ms_p99"].Float()));
}
