/*
 * Derives the press feedback from real time on demand, without a per-frame update: pointer events
 * store a starting depth, a time and a direction, and PressDepth works out the rest.
 */
#include "platform/ui/Button.h"

#include "platform/time/Time.h"

namespace {

constexpr float PressSeconds = 0.07f;

}  // namespace

float Button::FeedbackScale() const {
    return Lerp(1.f, pressedScale, PressDepth());
}

Color Button::FeedbackTint() const {
    return interactable ? Lerp(Color::White(), pressedTint, PressDepth()) : disabledTint;
}

void Button::OnDisable() {
    pressed = false;
    depthAtChange = 0;
}

void Button::OnPointerDown(const PointerEvent&) {
    SetPressed(interactable);
}

void Button::OnPointerUp(const PointerEvent&) {
    SetPressed(false);
}

void Button::OnPointerClick(const PointerEvent&) {
    // Read at the click, so a button disabled during the press raises nothing.
    if (interactable) onClick.Raise();
}

float Button::PressDepth() const {
    const float travel = static_cast<float>(Time::RealNow() - changedAt) / PressSeconds;
    return Clamp01(pressed ? depthAtChange + travel : depthAtChange - travel);
}

void Button::SetPressed(bool down) {
    // Must be taken before the two fields below change, as PressDepth reads both. A release after
    // 0.035 s starts back from depth 0.5 instead of jumping.
    depthAtChange = PressDepth();
    changedAt = Time::RealNow();
    pressed = down;
}
