#pragma once

#include "platform/math/Math.h"

// A press goes to the topmost graphic under the pointer, or else to its nearest ancestor with a handler.
// Every running handler on that object hears it, and hears its end wherever the pointer is by then.

struct PointerEvent {
    Vec2 position;  ///< Screen pixels from the lower left.
};

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// A press that ends over the object it began on.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};
