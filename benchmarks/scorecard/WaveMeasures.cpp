#include <fmt/core.h>

#include "Measures.h"
#include "RunningGame.h"
#include "Scorecard.h"
#include "SteadyFrames.h"
#include "Stopwatch.h"
#include "framework/game/GameManager.h"
#include "framework/levels/LevelManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/window/Display.h"
#include "players/FightingRobot.h"
#include "references/BareGl.h"

namespace {

constexpr int LastLevel = 14;
constexpr int FrameLimit = 100'000;
constexpr float FrameSeconds = 1 / 60.f;
/// Out of each cycle of frames only the first few are drawn: one to time, and the rest to count allocations.
constexpr int Cycle = 120;
constexpr int DrawnInCycle = 4;

struct WaveCost {
    Stopwatch frame;
    Stopwatch bareFrame;
    SteadyFrames steady;
    std::vector<int> triangles;
};

bool IsInStandardWave() {
    const GameManager& managers = GameManager::Instance();
    return managers.ExecuteGame() &&
           managers.LevelManager().activeLevelData.levelType == LevelType::StandardLevel;
}

/// The skilled player goes through the first chapter, with the upgrades and skills that it earns.
WaveCost PlayChapter() {
    Display display;
    WaveCost cost;
    RunningGame game(1);
    FightingRobot robot(1, Habits::Skilled(), true);
    BareGl bare;
    FrameStats stats;
    const auto drawnFrame = [&] {
        game.RunFrame(FrameSeconds);
        stats = display.Draw();
    };

    for (int frame = 0; frame < FrameLimit && PrefManager::GetLevel() <= LastLevel; ++frame, robot.Act()) {
        if (frame % Cycle >= DrawnInCycle || !IsInStandardWave()) {
            game.RunFrame(FrameSeconds);
        } else if (frame % Cycle == 0) {
            cost.frame.Time(drawnFrame);
            bare.Prepare(stats.triangles);
            cost.bareFrame.Time([&] { bare.Draw(); });
            cost.triangles.push_back(stats.triangles);
        } else {
            cost.steady.Watch(drawnFrame);
        }
    }
    return cost;
}

}  // namespace

void MeasureOrdinaryWaves(Scorecard& card) {
    const WaveCost cost = PlayChapter();
    const double frame = cost.frame.Median();
    const double bare = cost.bareFrame.Median();
    card.AtMost("frame_over_bare_gl", frame / bare, 1.5,
                fmt::format("{:.1f} ms, bare GL {:.1f} ms", frame, bare));
    // The ratio is that of the median frame, so this count is too.
    card.AtMost("wave_triangles", MedianOf(cost.triangles), 50'000,
                fmt::format("the median of {} frames of standard waves", cost.triangles.size()));
    card.Note("wave_triangles_most", std::ranges::max(cost.triangles), "the busiest of those frames");
    card.Note("played_frames_allocating", 100.0 * cost.steady.CountThatAllocated() / cost.steady.Count(),
              fmt::format("per cent of {} steady frames with a player at work", cost.steady.Count()));
}
