#pragma once

#include <bitset>
#include <deque>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/input/Input.h"

/// Where the window, a test or a scripted player sends input. Events take effect at the start of the
/// next frame. A finger or key changes at most once a frame and what follows waits its turn, so a tap
/// shorter than a frame is still seen as a press and then a release.
class InputQueue : public EngineService<InputQueue> {
public:
    static constexpr int MouseFinger = 0;

    /// What `Input` reads.
    struct State {
        std::vector<Touch> touches;
        Vec2 pointer;
        Vec2 pointerDelta;
        bool held = false;
        bool wasHeld = false;
        std::bitset<KeyCodeCount> keys;
        std::bitset<KeyCodeCount> earlierKeys;
    };

    static void Press(Vec2 position, int finger = MouseFinger);
    /// With no finger down, this is the mouse hovering.
    static void Move(Vec2 position, int finger = MouseFinger);
    static void Release(Vec2 position, int finger = MouseFinger);
    /// A press and a release: it takes two frames.
    static void Tap(Vec2 position);
    static void SetKey(KeyCode key, bool down);
    /// Cancels every touch and lifts every key, as when the window loses the focus.
    static void CancelAll();

    void BeginFrame();
    const State& Latched() const { return state; }

private:
    struct Change {
        enum class Kind { Press, Move, Release, KeyDown, KeyUp, CancelAll };

        Kind kind;
        int id = 0;  ///< The finger or the key.
        Vec2 position;
    };

    // Each gives false when the change has to wait for the next frame.
    bool Apply(const Change& change);
    bool ApplyToFinger(const Change& change);
    bool ApplyToKey(const Change& change);
    bool ApplyCancel();

    void RefreshPointer();

    std::deque<Change> pending;
    State state;
};
