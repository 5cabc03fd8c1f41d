/*
 * Queues input events and turns them into one steady state per frame. The static methods only
 * append to `pending`; `BeginFrame` ages the last state, then applies changes in order until one
 * must wait. That one holds back everything behind it, which keeps events in the order they came.
 * `BeginFrame` has to run once a frame, before input is read.
 */
#include "platform/input/InputQueue.h"

void InputQueue::Press(Vec2 position, int finger) {
    Current().pending.push_back({Change::Kind::Press, finger, position});
}

void InputQueue::Move(Vec2 position, int finger) {
    Current().pending.push_back({Change::Kind::Move, finger, position});
}

void InputQueue::Release(Vec2 position, int finger) {
    Current().pending.push_back({Change::Kind::Release, finger, position});
}

void InputQueue::Tap(Vec2 position) {
    // Both are queued at once, but the release cannot apply in the frame its touch began, so it
    // lands in the next.
    Press(position);
    Release(position);
}

void InputQueue::SetKey(KeyCode key, bool down) {
    const int code = static_cast<int>(key);
    // Turns away `None` and codes beyond the bitsets, which `ApplyToKey` indexes unchecked.
    if (code <= 0 || code >= KeyCodeCount) return;
    Current().pending.push_back({down ? Change::Kind::KeyDown : Change::Kind::KeyUp, code});
}

void InputQueue::CancelAll() {
    Current().pending.push_back({Change::Kind::CancelAll});
}

void InputQueue::BeginFrame() {
    // Touches lifted in the last frame have now been seen, and removing them lets the same finger
    // press again.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    // Copied before any change is applied: the difference between the two sets is also how
    // `ApplyToKey` knows that a key has already changed this frame.
    state.earlierKeys = state.keys;
    state.wasHeld = state.held;

    // Saved before the queue runs, since a hovering move writes the pointer directly.
    const Vec2 earlierPointer = state.pointer;
    while (!pending.empty() && Apply(pending.front())) pending.pop_front();
    RefreshPointer();
    state.pointerDelta = state.pointer - earlierPointer;
}

bool InputQueue::Apply(const Change& change) {
    switch (change.kind) {
        case Change::Kind::KeyDown:
        case Change::Kind::KeyUp:
            return ApplyToKey(change);
        case Change::Kind::CancelAll:
            return ApplyCancel();
        default:
            return ApplyToFinger(change);
    }
}

bool InputQueue::ApplyToFinger(const Change& change) {
    const auto touch = std::ranges::find(state.touches, change.id, &Touch::fingerId);
    if (touch == state.touches.end()) {
        if (change.kind == Change::Kind::Press)
            state.touches.push_back({change.id, TouchPhase::Began, change.position});
        else if (change.kind == Change::Kind::Move && state.touches.empty())
            state.pointer = change.position;
        // A move or release of an unknown finger is used up here; returning false would block the
        // queue for good.
        return true;
    }
    // A finger that landed or lifted this frame must show that phase until the next one.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;

    if (change.position != touch->position) touch->phase = TouchPhase::Moved;
    // Set after `Moved`, so a release at a new place still reads as `Ended`.
    if (change.kind == Change::Kind::Release) touch->phase = TouchPhase::Ended;
    // Several moves can apply in one frame, so their steps add up: moves of 3 and then 4 pixels
    // give 7.
    touch->deltaPosition += change.position - touch->position;
    touch->position = change.position;
    return true;
}

bool InputQueue::ApplyToKey(const Change& change) {
    // A repeated key-down changes nothing and passes; a down and then an up take two frames.
    if (state.keys[change.id] != state.earlierKeys[change.id]) return false;
    state.keys[change.id] = change.kind == Change::Kind::KeyDown;
    return true;
}

bool InputQueue::ApplyCancel() {
    // Waits so that a touch that has just landed is seen as `Began` before it is cancelled.
    if (std::ranges::count(state.touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : state.touches) {
        if (!touch.IsLifted()) touch.phase = TouchPhase::Canceled;
    }
    state.keys.reset();
    return true;
}

void InputQueue::RefreshPointer() {
    state.held = !std::ranges::all_of(state.touches, &Touch::IsLifted);
    // New touches go to the back, so the front is the oldest. With none left, the pointer stays
    // where it was.
    if (!state.touches.empty()) state.pointer = state.touches.front().position;
}
