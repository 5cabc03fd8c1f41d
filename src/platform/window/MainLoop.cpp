/*
 * Runs the engine from one loop: wait until the frame is due, drain SDL's events, step the engine,
 * then draw and present. Event handling sets `quitting` and `inBackground`, and the loops read
 * them back. Going to the background keeps control inside `HandleEvents` until the window comes
 * back or a quit arrives, so no frame starts meanwhile.
 */
#include "platform/window/MainLoop.h"

#include <thread>

#include <SDL_events.h>

#include "platform/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/storage/Preferences.h"
#include "platform/window/Display.h"

namespace {

constexpr auto FramePeriod = std::chrono::nanoseconds(std::chrono::seconds(1)) / MainLoop::FramesPerSecond;
constexpr int BackgroundPollMilliseconds = 100;

bool IsWindowEvent(const SDL_Event& event, SDL_WindowEventID kind) {
    return event.type == SDL_WINDOWEVENT && event.window.event == kind;
}

}  // namespace

void MainLoop::Run(std::optional<int> frameLimit) {
    lastFrame = nextFrame = WallClock::now();
    // With a limit and no window the run neither waits nor draws, and steps the engine as fast as
    // it can.
    const bool watched = display.HasWindow() || !frameLimit;
    for (int frame = 0; !frameLimit || frame < *frameLimit; ++frame) {
        const float measured = watched ? AwaitNextFrame() : 0;
        HandleEvents();
        if (quitting) break;

        if (display.HasWindow()) display.FitScreenToWindow();
        engine.RunFrame(frameLimit ? 1.f / FramesPerSecond : measured);
        if (watched) display.Draw();
        if (display.HasWindow()) display.Present();
    }
    Preferences::Flush();
}

float MainLoop::AwaitNextFrame() {
    std::this_thread::sleep_until(nextFrame);
    // A wake 5 ms late leaves the next frame on the old beat; one 20 ms late puts it 8.3 ms from
    // now, half a period being the shortest gap.
    const auto now = WallClock::now();
    // A late frame is not made up for by hurrying the next ones.
    nextFrame = std::max(nextFrame + FramePeriod, now + FramePeriod / 2);
    const std::chrono::duration<float> length = now - lastFrame;
    lastFrame = now;
    return length.count();
}

void MainLoop::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    while (inBackground && !quitting) {
        if (SDL_WaitEventTimeout(&event, BackgroundPollMilliseconds)) Handle(event);
        // Keeps the time spent in the background out of the next measured frame.
        lastFrame = WallClock::now();
    }
    input.CatchMissedPress();
}

void MainLoop::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
        quitting = true;
    } else if (event.type == SDL_APP_WILLENTERBACKGROUND || IsWindowEvent(event, SDL_WINDOWEVENT_MINIMIZED)) {
        EnterBackground();
    } else if (event.type == SDL_APP_DIDENTERFOREGROUND || IsWindowEvent(event, SDL_WINDOWEVENT_RESTORED) ||
               IsWindowEvent(event, SDL_WINDOWEVENT_MAXIMIZED) ||
               IsWindowEvent(event, SDL_WINDOWEVENT_SHOWN)) {
        inBackground = false;
        AudioListener::SetInBackground(false);
    } else if (IsWindowEvent(event, SDL_WINDOWEVENT_FOCUS_LOST)) {
        input.ReleaseAll();
    } else {
        input.Handle(event);
    }
}

void MainLoop::EnterBackground() {
    inBackground = true;
    AudioListener::SetInBackground(true);
    input.ReleaseAll();
    // A mobile system may end a background app without another event, so waiting for the flush
    // after the loop could lose changes.
    Preferences::Flush();
}
