/*
 * Plays the game without a window from start to verdict and prints the run's figures as JSON. Play
 * sets up the engine, the saves and the first scene, then steps frame by frame until the referee
 * calls an end. In each step the observers look at the finished frame before the robot acts, so
 * its actions first count in the next one. The referee's verdict becomes the exit code.
 */
#include <chrono>
#include <cstdlib>

#include <fmt/core.h>
#include <sys/resource.h>

#include "HeadStart.h"
#include "Photographer.h"
#include "PlaytestOptions.h"
#include "Referee.h"
#include "SoundTrace.h"
#include "content/Content.h"
#include "content/ContentCheck.h"
#include "content/TemplateWarmUp.h"
#include "framework/audio/GameSound.h"
#include "framework/game/VarnUtil.h"
#include "framework/saves/PrefManager.h"
#include "platform/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/ClipLibrary.h"
#include "platform/audio/WaveWriter.h"
#include "platform/storage/TemporaryFolder.h"
#include "players/FightingRobot.h"
#include "players/IdleRobot.h"
#include "players/MonkeyRobot.h"

namespace {

using WallClock = std::chrono::steady_clock;

// Names other than "idle" and "monkey" all get the fighting robot, with skilled habits unless the
// name is "novice". Only that robot heeds `buysNothing`.
std::unique_ptr<Robot> MakeRobot(const PlaytestOptions& options) {
    if (options.player == "idle") return std::make_unique<IdleRobot>(options.seed);
    if (options.player == "monkey") return std::make_unique<MonkeyRobot>(options.seed);
    const Habits habits = options.player == "novice" ? Habits::Novice() : Habits::Skilled();
    return std::make_unique<FightingRobot>(options.seed, habits, !options.buysNothing);
}

// Linux gives `ru_maxrss` in kilobytes, as the highest value of the process so far. The division
// is between integers and drops the fraction.
float PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<float>(usage.ru_maxrss / 1024);
}

// The order of the locals matters. The fresh folder and the referee come before the engine and so
// outlive it: the folder is there as long as the engine may write, and the referee's destructor
// can still relay what was logged while the engine shut down.
bool Play(const PlaytestOptions& options) {
    const auto started = WallClock::now();
    ContentCheck::All();
    const TemporaryFolder freshFolder;
    Photographer photographer(options.draw, options.shotsFolder);
    Referee referee;

    Engine engine({.seed = options.seed,
                   .dataFolder = options.dataFolder.empty() ? freshFolder.Path() : options.dataFolder});
    AdNetwork::Current().mode = options.ads;
    // Stored after the engine has been given its data folder and before the scene loads, so that
    // the scene finds this level in the saves.
    if (options.level) PrefManager::SetLevel(*options.level);
    TemplateWarmUp::Begin(RegisterContent());
    engine.LoadScene(VarnUtil::MAIN_SCENE);

    const auto robot = MakeRobot(options);
    HeadStart headStart(options.skillLevel, options.seed);
    std::optional<WaveWriter> recording;
    if (!options.soundFile.empty()) recording.emplace(options.soundFile);
    std::optional<SoundTrace> trace;
    if (!options.soundTraceFile.empty()) trace.emplace(options.soundTraceFile);
    // Unheard, the voices only move on. Heard, they are all there from the first frame on, however long the
    // clips take to make.
    AudioListener::SetListened(recording || trace);
    if (recording || trace) {
        ClipLibrary::SetPatience(std::chrono::minutes(1));
        GameSound::PrepareAll();
    }
    while (!referee.IsOver(options)) {
        const auto frameStarted = WallClock::now();
        // The step is fixed, whatever the frame really took: at 60 frames per second each call
        // plays 1/60 s, and a run goes as fast as the machine can work it out.
        engine.RunFrame(1.f / static_cast<float>(options.framesPerSecond));
        if (recording) recording->Append(AudioListener::Current().LastMix());
        if (trace) trace->AfterFrame();
        photographer.AfterFrame(frameStarted);
        referee.AfterFrame();
        headStart.AfterFrame();
        robot->Act();
    }

    Json::Object report = referee.Report();
    report.emplace_back("wall_seconds", std::chrono::duration<float>(WallClock::now() - started).count());
    report.emplace_back("peak_rss_mb", PeakMegabytes());
    photographer.AddTo(report);
    fmt::print("{}\n", Json(report).Dump());
    // After the report, which a file that cannot be written should not take with it.
    if (trace) trace->Finish();
    if (recording) recording->Close();
    return referee.Passed();
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        const auto options = PlaytestOptions::Parse(argumentCount, arguments);
        // `||` binds tighter than `?`, so a call that only asked for the usage succeeds, and any
        // other succeeds if Play returns true.
        return !options || Play(*options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
