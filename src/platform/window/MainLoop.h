#pragma once

#include <chrono>
#include <optional>

#include "platform/window/WindowInput.h"

class Engine;

/// Runs an engine for a person: events, a frame, a picture, and a wait that holds it to 60 frames a second.
/// In the background nothing runs and no time passes.
class MainLoop {
public:
    static constexpr int FramesPerSecond = 60;

    MainLoop(Engine& running, Display& shown) : engine(running), display(shown), input(shown) {}

    /// Returns when the window is closed, on SIGTERM or SIGINT, or after `frameLimit` frames. With a limit
    /// every frame counts as a sixtieth of a second, so the run repeats exactly.
    void Run(std::optional<int> frameLimit = {});

private:
    using WallClock = std::chrono::steady_clock;

    void HandleEvents();
    void Handle(const SDL_Event& event);
    void EnterBackground();
    /// Returns the real seconds since the last frame began.
    float AwaitNextFrame();

    Engine& engine;
    Display& display;
    WindowInput input;
    WallClock::time_point lastFrame;
    WallClock::time_point nextFrame;
    bool inBackground = false;
    bool quitting = false;
};
