/*
 * Compares the system's button with the last look, from a cancel to SDL's next release, and
 * reports a change from up to down as a press.
 */
#include "platform/window/StaleButtonWatch.h"

void StaleButtonWatch::OnCancel(bool sdlHeld, bool systemHeld) {
    watching = sdlHeld;
    heldAtLastLook = systemHeld;
}

bool StaleButtonWatch::SeesMissedPress(bool systemHeld) {
    if (!watching) return false;
    const bool wentDown = systemHeld && !heldAtLastLook;
    heldAtLastLook = systemHeld;
    return wentDown;
}

bool StaleButtonWatch::ReleaseEndsUnseenPress(bool pressSeen) {
    if (!watching) return false;
    watching = false;
    return !pressSeen && !heldAtLastLook;
}
