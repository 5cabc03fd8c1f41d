#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/time/Event.h"
#include "platform/ui/PointerHandlers.h"

/// Raises `onClick` for a tap on a ray-cast target on or below its object. Its feedback changes only how
/// the object and its children are drawn, so it never fights a tween of the same transform or colour.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    float FeedbackScale() const;
    Color FeedbackTint() const;

    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
    /// When false the button raises nothing, but still keeps touches from what lies behind it.
    bool interactable = true;
    float pressedScale = 0.93f;
    Color pressedTint = Color::Hex(0xE0E0E0);
    Color disabledTint = Color::Hex(0xBCBCC8);

private:
    /// 0 at rest, 1 fully pressed.
    float PressDepth() const;
    void SetPressed(bool down);

    bool pressed = false;
    float depthAtChange = 0;
    double changedAt = 0;  ///< Real time.
};
