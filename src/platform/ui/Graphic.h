#pragma once

#include "platform/math/Color.h"
#include "platform/ui/RectTransform.h"

class Painter;

/// Something a canvas draws inside its object's `RectTransform`. Parents are drawn before their children,
/// and siblings in order. A disabled graphic is neither drawn nor hit.
class Graphic : public Component {
public:
    /// Throws `NullReferenceError` when the object has none.
    RectTransform& GetRectTransform() const;

    virtual void Paint(Painter& painter, const Rect& rect) const = 0;

    /// The event system times from here how long the player has seen it.
    void OnEnable() override;
    void OnDisable() override;

    Color color = Color::White();
    /// Whether the rectangle takes touches, even when fully transparent. Off unless asked for, because a
    /// touch on the interface does not reach the game.
    bool raycastTarget = false;
};
