/*
 * Small colour helpers: the functions on a `Color` return a new value, while those on a `Graphic`
 * change the graphic itself.
 */
#pragma once

#include "foundation/graphics/MyColors.h"
#include "foundation/numbers/FloatExt.h"
#include "platform/scene/Ref.h"

class Graphic;

namespace Varnook::ColorExt {

[[nodiscard]] constexpr Color SetColorAlpha(Color col, float alpha) {
    return col.WithAlpha(alpha);
}
void SetColorAlpha(const Ref<Graphic>& graphic, float alpha);
void SetColor(const Ref<Graphic>& graphic, Color color);

/// Alpha is not compared.
bool SafeColorEquals(Color self, Color color2, float threshold = FloatExt::DefaultThreshold);

/// As paints mix. Opaque.
constexpr Color MixColorCMY(Color color1, Color color2) {
    // Yellow (1, 1, 0) and cyan (0, 1, 1) leave green (0, 1, 0).
    return (color1 * color2).WithAlpha(1);
}
/// The mean. Opaque.
constexpr Color MixColorRGB(Color color1, Color color2) {
    // Red and blue give (0.5, 0, 0.5).
    return ((color1 + color2) * 0.5f).WithAlpha(1);
}

}  // namespace Varnook::ColorExt
