#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "framework/types/GameState.h"
#include "platform/storage/Json.h"
#include "platform/window/Display.h"

/// Draws a run, if asked to: every frame to measure it, or now and then for a picture.
class Photographer {
public:
    /// With a folder, saves a picture every two seconds and just after each change of the game's state.
    Photographer(bool drawEveryFrame, std::filesystem::path shotsFolder);

    void AfterFrame(std::chrono::steady_clock::time_point frameStarted);
    void AddTo(Json::Object& report) const;

private:
    void ShootIfDue();
    float Percentile(int percent) const;

    bool measuring;
    std::filesystem::path folder;
    std::optional<Display> display;

    bool launched = false;
    FrameStats costliest;
    std::vector<float> frameMilliseconds;
    GameState shownState = GameState::GameInitialized;
    double nextShotAt = 0;
};
