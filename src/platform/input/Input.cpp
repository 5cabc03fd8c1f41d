/*
 * Answers questions about input from the state that `InputQueue` latched at the start of the
 * frame. Nothing here changes that state, so answers agree however often they are asked within a
 * frame. Presses and lifts are found by comparing the latched state with that of the frame before.
 */
#include "platform/input/Input.h"

#include "platform/core/Errors.h"
#include "platform/input/InputQueue.h"

namespace Input {
namespace {

constexpr float AxisPerPixel = 0.1f;

const InputQueue::State& Latched() {
    return InputQueue::Current().Latched();
}

bool WasKeyHeld(KeyCode key) {
    // `test` throws on a key outside the bitset, where indexing would not check.
    return Latched().earlierKeys.test(static_cast<std::size_t>(key));
}

}  // namespace

std::span<const Touch> Touches() {
    return Latched().touches;
}

int TouchCount() {
    return static_cast<int>(Touches().size());
}

const Touch& GetTouch(int index) {
    // The check comes first because indexing a span is unchecked.
    if (index < 0 || index >= TouchCount()) throw IndexError("There is no touch of that index");
    return Touches()[index];
}

bool PrimaryDown() {
    // A second finger landing while the first is down leaves `wasHeld` true, so it is no new
    // press.
    return Latched().held && !Latched().wasHeld;
}

bool PrimaryHeld() {
    return Latched().held;
}

bool PrimaryUp() {
    return !Latched().held && Latched().wasHeld;
}

Vec2 PointerPosition() {
    return Latched().pointer;
}

float GetAxis(std::string_view name) {
    if (name == "Mouse X") return Latched().pointerDelta.x * AxisPerPixel;
    if (name == "Mouse Y") return Latched().pointerDelta.y * AxisPerPixel;
    return 0;
}

bool GetKey(KeyCode key) {
    return Latched().keys.test(static_cast<std::size_t>(key));
}

bool GetKeyDown(KeyCode key) {
    return GetKey(key) && !WasKeyHeld(key);
}

bool GetKeyUp(KeyCode key) {
    return !GetKey(key) && WasKeyHeld(key);
}

}  // namespace Input
