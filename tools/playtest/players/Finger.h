/*
 * Keeps one finger's state and passes its presses, moves and releases to InputQueue, all under one
 * identifier.
 */
#pragma once

#include "platform/input/InputQueue.h"

/// One finger on the screen.
class Finger {
public:
    explicit Finger(int fingerId = InputQueue::MouseFinger) : id(fingerId) {}

    bool IsDown() const { return down; }

    void Press(Vec2 point) {
        // Releases a finger that is still down, so that two presses never follow without a release
        // between.
        Lift();
        down = true;
        position = point;
        InputQueue::Press(position, id);
    }
    void Slide(Vec2 offset) {
        position += offset;
        InputQueue::Move(position, id);
    }
    /// Nothing when it is up.
    void Lift() {
        if (down) InputQueue::Release(position, id);
        down = false;
    }
    void Tap(Vec2 point) {
        Press(point);
        Lift();
    }

private:
    int id;
    Vec2 position;
    bool down = false;
};
