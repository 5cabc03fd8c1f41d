#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

enum class FillMethod {
    Horizontal,  ///< From the left. A nine-slice sprite is shortened, and keeps both its ends.
    Radial       ///< Clockwise from the top.
};

/// A sprite multiplied by `color`, or a plain rectangle without one.
class Image final : public Graphic {
public:
    float FillAmount() const { return fillAmount; }
    /// The share that is shown; clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Paint(Painter& painter, const Rect& rect) const override;

    Sprite sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Fits the sprite inside the rectangle instead of stretching it. Nine-slice sprites ignore this.
    bool preserveAspect = false;

private:
    float fillAmount = 1;
};
