#pragma once

#include <memory>
#include <string>

#include "platform/ui/Graphic.h"

/// How a text is set in its rectangle.
struct TextFormat {
    float fontSize = 48;  ///< Canvas units.
    TextAnchor alignment = TextAnchor::MiddleCenter;
    float lineSpacing = 1;
    bool wrap = false;        ///< Breaks lines at spaces to stay inside the rectangle's width.
    bool shrinkToFit = true;  ///< Sets the text smaller when it would leave the rectangle.

    bool operator==(const TextFormat&) const = default;
};

/// Outlined UTF-8 text. It understands `<color=#RRGGBB>` (or a common colour name), `<size=N>`, `<b>` and
/// `<i>` with their closing tags; anything else is shown as written.
///
/// For text in the 3D scene, put it on or below an object with a world-space `Canvas`.
class Text final : public Graphic {
public:
    Text();
    ~Text() override;

    void Paint(Painter& painter, const Rect& rect) const override;

    std::string text;
    TextFormat format;
    /// Of the outline and the drop shadow, which fade with `color`. Clear for plain letters.
    Color outlineColor = Color::Hex(0x1D1A3A);

private:
    struct Cache;

    mutable std::unique_ptr<Cache> cache;  ///< The layout last drawn.
};
