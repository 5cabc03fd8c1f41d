/*
 * Turns SDL's mouse, finger and key events into calls on `InputQueue`, with points converted to
 * screen positions by `Display`. Button presses from SDL and those the watch finds both go through
 * `HandleButton`, which keeps `mouseDown` in step with what the queue was told. A finger takes a
 * slot in `fingers`, and its index there is the number the queue knows it by.
 */
#include "platform/window/WindowInput.h"

#include <SDL_events.h>
#include <SDL_mouse.h>

#include "platform/input/InputQueue.h"
#include "platform/window/Display.h"

namespace {

bool SdlHoldsButton() {
    return SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
}

/// Asks the window system, not SDL's record of the events.
bool SystemHoldsButton() {
    return SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
}

// Auto-repeat is dropped, so a held key is reported down once. SDL gives keys such as the arrows
// codes above a billion, so the range is checked before the cast.
void HandleKey(const SDL_KeyboardEvent& key) {
    // Both number the keys that type something by their ASCII codes.
    if (!key.repeat && key.keysym.sym > 0 && key.keysym.sym < KeyCodeCount)
        InputQueue::SetKey(static_cast<KeyCode>(key.keysym.sym), key.state == SDL_PRESSED);
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
    }
}

void WindowInput::ReleaseAll() {
    InputQueue::CancelAll();
    fingers.clear();
    mouseDown = false;
    // The watch starts only if SDL believes the button held; otherwise the next press arrives as
    // an ordinary event.
    staleButton.OnCancel(SdlHoldsButton(), SystemHoldsButton());
}

void WindowInput::CatchMissedPress() {
    // Asking the window system waits for its answer, so it is asked only while SDL may be out of step.
    if (!staleButton.IsWatching() || !staleButton.SeesMissedPress(SystemHoldsButton())) return;
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    HandleButton(true, PointAt(x, y));
}

Vec2 WindowInput::PointAt(int x, int y) const {
    // Both values are in the mouse's units, so x 320 in a window 640 wide gives a share of 0.5.
    return display.ToScreenPoint(Vec2(x, y) / display.WindowSize());
}

void WindowInput::HandleMouse(const SDL_Event& event) {
    // The mouse events that SDL makes up from touches would count each finger twice.
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            InputQueue::Move(PointAt(event.motion.x, event.motion.y));
    } else if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        HandleButton(event.button.state == SDL_PRESSED, PointAt(event.button.x, event.button.y));
    }
}

void WindowInput::HandleButton(bool pressed, Vec2 point) {
    if (pressed) {
        InputQueue::Press(point);
    } else {
        // After a cancel, a whole click can fit between two looks at the system's button. Its
        // press is then supplied here, just ahead of the release.
        if (staleButton.ReleaseEndsUnseenPress(mouseDown)) InputQueue::Press(point);
        InputQueue::Release(point);
    }
    mouseDown = pressed;
}

void WindowInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // A touchpad is a mouse.
    const Vec2 point = display.ToScreenPoint({touch.x, touch.y});
    const int number = NumberOf(touch.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        InputQueue::Press(point, number);
    } else if (event.type == SDL_FINGERMOTION) {
        InputQueue::Move(point, number);
    } else {
        InputQueue::Release(point, number);
        // The slot is emptied, not erased, because erasing would renumber the fingers behind it:
        // when finger 0 lifts, finger 1 must stay 1.
        fingers[number].reset();
    }
}

// Looks for the finger's own slot, then for the first empty one, and adds a slot only when all are
// taken. With 0 and 2 in use and 1 empty, a new finger becomes 1.
int WindowInput::NumberOf(std::int64_t finger) {
    auto slot = std::find(fingers.begin(), fingers.end(), finger);
    if (slot == fingers.end()) slot = std::find(fingers.begin(), fingers.end(), std::nullopt);
    if (slot == fingers.end()) slot = fingers.emplace(slot);
    *slot = finger;
    return static_cast<int>(slot - fingers.begin());
}
