#pragma once

#include <span>
#include <string_view>

#include "platform/input/KeyCode.h"
#include "platform/math/Math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 deltaPosition;  ///< Since the last frame.

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// This frame's input; it holds still for the whole frame. Positions are in `Screen` pixels from the
/// bottom-left corner. The mouse is a finger, and the finger that has been down longest is the pointer.
/// `InputQueue` feeds it.
namespace Input {

/// Oldest first. A lifted finger is listed for one last frame.
std::span<const Touch> Touches();
int TouchCount();
/// Throws `IndexError`.
const Touch& GetTouch(int index);

/// The primary button: down in the frame the first finger lands, held from then until the frame in
/// which the last one lifts, and up in that frame. Down and up never fall in one frame.
bool PrimaryDown();
bool PrimaryHeld();
bool PrimaryUp();

/// Stays where the last finger lifted.
Vec2 PointerPosition();
/// "Mouse X" or "Mouse Y": a tenth of the pixels the pointer moved in this frame. 0 for any other name.
float GetAxis(std::string_view name);

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);
bool GetKeyUp(KeyCode key);

}  // namespace Input
