/*
 * Draws frames after the engine has run them, either each one to time it or only those that are
 * due for a picture. The display exists only if one of the two was asked for, and AfterFrame
 * checks the same conditions before using it. Figures gather from frame to frame until AddTo puts
 * them into the report.
 */
#include "Photographer.h"

#include <utility>

#include <fmt/core.h>

#include "content/particles/ParticleAtlas.h"
#include "foundation/enums/EnumExt.h"
#include "framework/game/GameManager.h"
#include "framework/saves/PrefManager.h"
#include "platform/time/Time.h"

namespace {

constexpr double SecondsBetweenShots = 2;
/// Long enough for a panel to open, and short of a player's answer to it.
constexpr double SecondsToSettle = 0.9;

}  // namespace

Photographer::Photographer(bool drawEveryFrame, std::filesystem::path shotsFolder)
    : measuring(drawEveryFrame), folder(std::move(shotsFolder)) {
    if (measuring || !folder.empty()) display.emplace();
    if (!folder.empty()) std::filesystem::create_directories(folder);
}

void Photographer::AfterFrame(std::chrono::steady_clock::time_point frameStarted) {
    if (measuring) {
        // Rehearsed ahead of the first draw, so that its cost falls into the launch, which is not
        // timed.
        if (!launched) display->Rehearse(ParticleAtlas());
        const FrameStats cost = display->Draw();
        const std::chrono::duration<float, std::milli> spent =
            std::chrono::steady_clock::now() - frameStarted;
        // The first picture is the end of the launch: until it shows, there is nothing to stutter.
        if (std::exchange(launched, true)) frameMilliseconds.push_back(spent.count());
        costliest = {std::max(costliest.drawCalls, cost.drawCalls),
                     std::max(costliest.triangles, cost.triangles)};
    }
    if (!folder.empty()) ShootIfDue();
}

void Photographer::AddTo(Json::Object& report) const {
    // Without timed frames the report gets no drawing figures, and Percentile, which needs at
    // least one value, is not called.
    if (frameMilliseconds.empty()) return;
    report.insert(report.end(), {{"draw_calls_max", costliest.drawCalls},
                                 {"triangles_max", costliest.triangles},
                                 {"frame_ms_p50", Percentile(50)},
                                 {"frame_ms_p99", Percentile(99)},
                                 {"frame_ms_max", Percentile(100)}});
}

void Photographer::ShootIfDue() {
    const double now = Time::RealNow();
    if (GameManager::GameState() != shownState) {
        shownState = GameManager::GameState();
        // Each change of state starts the wait anew. A change at 10.0 s is pictured at 10.9 s and
        // then at 12.9 s, while a state that gives way sooner than 0.9 s gets no picture.
        nextShotAt = now + SecondsToSettle;
    }
    if (now < nextShotAt) return;
    nextShotAt = now + SecondsBetweenShots;

    // When measuring, AfterFrame has already drawn this frame.
    if (!measuring) display->Draw();
    // The time is padded with zeros, as in "00012.3s", so that sorting by name also sorts by time.
    display->Capture().SavePng(folder / fmt::format("{:07.1f}s-level{}-{}.png", now, PrefManager::GetLevel(),
                                                    Varnook::EnumExt::ToString(shownState)));
}

// Takes the value at a rank rounded down: of 200 frames, 99 gives index 199 * 99 / 100 = 197, and
// 100 gives the last, the slowest.
float Photographer::Percentile(int percent) const {
    std::vector<float> sorted = frameMilliseconds;
    std::ranges::sort(sorted);
    return sorted[(sorted.size() - 1) * percent / 100];
}
