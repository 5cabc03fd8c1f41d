#pragma once

/// SDL reports a press of the mouse button only while it believes the button up. A release made while the
/// window is hidden goes to another window, so SDL goes on believing the button held and drops the next
/// press. From a cancel until SDL reports a release again, this tells the presses from the system's state.
class StaleButtonWatch {
public:
    /// When every touch is cancelled, because the window is hidden or has lost the focus.
    void OnCancel(bool sdlHeld, bool systemHeld);
    /// From such a cancel until SDL's release. Only then is the system's state worth asking for.
    bool IsWatching() const { return watching; }
    /// Once a frame. True when the system's button has gone down, which SDL will not report.
    bool SeesMissedPress(bool systemHeld);
    /// On SDL's release, which brings it back into step. True when that release ends a click whose press SDL
    /// dropped and no frame saw; false when it ends the press that was held at the cancel.
    bool ReleaseEndsUnseenPress(bool pressSeen);

private:
    bool watching = false;
    bool heldAtLastLook = false;
};
