#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/window/StaleButtonWatch.h"

class Display;
union SDL_Event;

/// Passes the window's mouse, finger and key events on to `InputQueue`.
class WindowInput {
public:
    explicit WindowInput(const Display& shown) : display(shown) {}

    /// Ignores every other kind of event.
    void Handle(const SDL_Event& event);
    /// For when the releases will go elsewhere: the focus is lost.
    void ReleaseAll();
    /// Once a frame, after the events: passes on a press that SDL did not report.
    void CatchMissedPress();

private:
    void HandleMouse(const SDL_Event& event);
    void HandleButton(bool pressed, Vec2 point);
    Vec2 PointAt(int x, int y) const;
    void HandleFinger(const SDL_Event& event);
    /// The small number that stands for the system's identifier while that finger is down.
    int NumberOf(std::int64_t finger);

    const Display& display;
    std::vector<std::optional<std::int64_t>> fingers;
    bool mouseDown = false;  ///< A press has been passed on, and neither its release nor a cancel.
    StaleButtonWatch staleButton;
};
