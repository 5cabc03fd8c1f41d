/*
 * Sets the cost of a crowd's frames against fixed limits, in an undrawn and a drawn run. The
 * undrawn run compares the median frame with the median step of a bare Bullet copy, gathers the
 * audio work of each frame, and is then repeated with four times the walkers. The drawn run uses
 * one crowd twice, first for the busiest picture and then for allocations. Topping up or clearing
 * the crowd stays outside whatever is timed or counted.
 */
#include <algorithm>
#include <numeric>

#include <fmt/core.h>

#include "Crowd.h"
#include "Measures.h"
#include "Scorecard.h"
#include "SteadyFrames.h"
#include "Stopwatch.h"
#include "platform/audio/AudioWork.h"
#include "platform/window/Display.h"
#include "references/BareBullet.h"

namespace {

// The text for scaling_4x spells out 200 and 800, so it has to change along with this number.
constexpr int Walkers = 200;
constexpr int Rounds = 60;
constexpr int FramesPerRound = 20;
constexpr int DrawnFrames = 600;
constexpr int CalmFrames = 300;

struct CrowdCost {
    Stopwatch frame;
    Stopwatch bareStep;
    std::vector<double> audio;  ///< Of each frame, in milliseconds.
    int bodies = 0;             ///< Added up over the rounds, as are the joints.
    int joints = 0;
};

/// In each round, the game and a bare copy of its bodies go on from the same state.
CrowdCost CostOf(int walkers) {
    Crowd crowd(walkers);
    CrowdCost cost;
    for (int round = 0; round < Rounds; ++round) {
        // The copy reads the live scene as it is built, so it must be made before the game's own
        // frames of this round move the bodies on.
        BareBullet bare;
        cost.bodies += bare.BodyCount();
        cost.joints += bare.JointCount();
        for (int step = 0; step < FramesPerRound; ++step) cost.bareStep.Time([&] { bare.Step(); });
        for (int frame = 0; frame < FramesPerRound; ++frame) {
            crowd.Replenish();
            // The total only grows, so the difference is this frame's share. It is read after
            // Replenish, whose own audio work is thus left out.
            const double audioBefore = AudioWork::TotalSeconds();
            cost.frame.Time([&] { crowd.RunFrame(); });
            cost.audio.push_back(1000 * (AudioWork::TotalSeconds() - audioBefore));
        }
    }
    return cost;
}

void CountDrawCalls(Scorecard& card, Crowd& crowd, Display& display) {
    Stopwatch drawing;
    FrameStats busiest;
    for (int frame = 0; frame < DrawnFrames; ++frame) {
        crowd.Replenish();
        crowd.RunFrame();
        FrameStats stats;
        drawing.Time([&] { stats = display.Draw(); });
        if (stats.drawCalls > busiest.drawCalls) busiest = stats;
    }
    card.AtMost("crowd_draw_calls", busiest.drawCalls, 100,
                fmt::format("the busiest frame, of {} triangles; a picture takes {:.1f} ms",
                            busiest.triangles, drawing.Median()));
}

/// The crowd is left to itself and the skills: with newcomers in every frame, none would be steady.
void CountAllocations(Scorecard& card, Crowd& crowd, Display& display) {
    SteadyFrames steady;
    for (int frame = 0; frame < CalmFrames; ++frame) {
        crowd.ClearTheBase();
        steady.Watch([&] {
            crowd.RunFrame();
            display.Draw();
        });
    }
    // With no steady frame the worst count would be 0, which would pass as met, so that case is an
    // error.
    if (steady.Count() == 0) throw std::runtime_error("The crowd had no steady frame.");
    card.AtMost("steady_allocations", static_cast<double>(steady.MostAllocations()), 0,
                fmt::format("the worst of the crowd's {} steady frames, of which {} allocated",
                            steady.Count(), steady.CountThatAllocated()));
}

}  // namespace

void MeasureUndrawnCrowd(Scorecard& card) {
    const CrowdCost cost = CostOf(Walkers);
    const double frame = cost.frame.Median();
    const double bare = cost.bareStep.Median();
    card.AtMost("crowd_over_physics", frame / bare, 3,
                fmt::format("{:.3f} ms, bare Bullet {:.3f} ms ({} bodies, {} joints)", frame, bare,
                            cost.bodies / Rounds, cost.joints / Rounds));

    std::vector<double> audio = cost.audio;
    std::ranges::sort(audio);
    const double audioMean =
        std::accumulate(audio.begin(), audio.end(), 0.0) / static_cast<double>(audio.size());
    // There are 60 * 20 = 1200 entries, so this reads index 1188 of the sorted list, with 11
    // entries above it.
    card.AtMost("audio_ms", audio.at(audio.size() * 99 / 100), 1,
                fmt::format("the 99th percentile of the crowd's frames: mean {:.3f} ms, worst {:.3f} ms",
                            audioMean, audio.back()));

    // Growth in step with the walkers would give at most about 4, as the ragdolls and skills do
    // not grow with them.
    const double fourfold = CostOf(4 * Walkers).frame.Median();
    card.AtMost("scaling_4x", fourfold / frame, 4.5,
                fmt::format("{:.3f} ms with 800 enemies, {:.3f} ms with 200", fourfold, frame));
}

void MeasureDrawnCrowd(Scorecard& card) {
    Display display;
    Crowd crowd(Walkers);
    // This goes first, so the allocation count starts with a crowd that has already been drawn for
    // 600 frames.
    CountDrawCalls(card, crowd, display);
    CountAllocations(card, crowd, display);
}
