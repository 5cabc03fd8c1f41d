/*
 * Plays the game on a given data folder, frame by frame, and fails as soon as a frame logs an
 * error or play gets stuck. `RunFrame` advances the engine, checks the result, and only then lets
 * the robot and the tour act. `Play` and `Record` repeat it until the course is over. The check of
 * the next start runs a second session on the saved files and compares its progress with recorded
 * moments.
 */
#include "game/Session.h"

#include <fmt/core.h>

#include "Trials.h"
#include "content/Content.h"
#include "framework/game/GameManager.h"
#include "framework/game/VarnUtil.h"

namespace {

constexpr int FreePlaySeconds = 60;
constexpr int LongestShoppingSeconds = 15;
// At 20 frames per second this is 6000 frames, against 1200 for free play, so `Play` and `Record`
// can reach it only on a tour.
constexpr int LongestTourSeconds = 300;

}  // namespace

Session::Session(const std::filesystem::path& folder, int seed, Course chosen)
    : engine(std::in_place, EngineOptions{.seed = static_cast<std::uint64_t>(seed), .dataFolder = folder}),
      course(chosen),
      robot(std::in_place, seed, Habits::Skilled(), true) {
    RegisterContent();
}

bool Session::IsOver() const {
    return course == Course::Tour ? tour.IsOver() : frames >= FreePlaySeconds * FramesPerSecond;
}

void Session::RunFrame() {
    if (frames++ == 0) engine->LoadScene(VarnUtil::MAIN_SCENE);
    engine->RunFrame(1.f / FramesPerSecond);
    if (refereed) referee.AfterFrame();
    if (!log.errors.empty()) Require(false, "error: " + log.errors.front());
    Require(referee.Passed() && frames < LongestTourSeconds * FramesPerSecond, "the game is stuck");
    // With a damaged save's fortune, the robot would never stop buying and start the game.
    if (frames == LongestShoppingSeconds * FramesPerSecond && !GameManager::Instance().IsGameStarted())
        robot.emplace(frames, Habits::Skilled(), false);
    robot->Act();
    if (course == Course::Tour) tour.Direct();
}

void Session::Play() {
    while (!IsOver()) RunFrame();
}

History Session::Record() {
    History history;
    while (!IsOver()) {
        RunFrame();
        Progress now = Progress::Observe();
        // Skills gained in a wave still being played do not count yet. A wave entered at level 14
        // with 5 skill levels that brings 2 more is noted with 5, until level 15 shows 7. A fall
        // in level starts again from 0.
        if (!history.empty() && now.level <= history.back().level)
            now.skillLevels = now.level == history.back().level ? history.back().skillLevels : 0;
        history.push_back(now);
    }
    return history;
}

int Session::TimesSaid(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        log.messages, [text](const std::string& message) { return message.find(text) != message.npos; }));
}

// `moments` must not be empty: its first and last are read for the message even when the check
// succeeds.
void Session::RequireNextStartKeeps(const std::filesystem::path& folder, std::span<const Progress> moments,
                                    bool exactly) {
    Session next(folder, 1, Course::FreePlay);
    next.RunFrame();
    const Progress found = Progress::Observe();
    Require(next.TimesSaid("cannot be read") + next.TimesSaid("Cannot save") == 0,
            "the next start complains");
    Require(std::ranges::any_of(moments,
                                [&](const Progress& moment) {
                                    return found.Keeps(moment) &&
                                           (!exactly || found.upgradeLevels == moment.upgradeLevels);
                                }),
            fmt::format("the next start has {}\n  but the game went from {}\n  to {}", found.Text(),
                        moments.front().Text(), moments.back().Text()));
    // Two more seconds of play, since `RunFrame` also fails on errors that the loaded saves cause
    // only later.
    for (int frame = 0; frame < 2 * FramesPerSecond; ++frame) next.RunFrame();
}
