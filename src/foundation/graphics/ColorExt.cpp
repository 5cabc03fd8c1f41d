/*
 * Writes colours into interface graphics in place, and compares two colours channel by channel
 * within a threshold.
 */
#include "foundation/graphics/ColorExt.h"

#include "platform/ui/Graphic.h"

namespace Varnook::ColorExt {

void SetColorAlpha(const Ref<Graphic>& graphic, float alpha) {
    // Red, green and blue keep their values.
    graphic->color.a = alpha;
}

void SetColor(const Ref<Graphic>& graphic, Color color) {
    graphic->color = color;
}

bool SafeColorEquals(Color self, Color color2, float threshold) {
    return FloatExt::SafeEquals(self.r, color2.r, threshold) &&
           FloatExt::SafeEquals(self.g, color2.g, threshold) &&
           FloatExt::SafeEquals(self.b, color2.b, threshold);
}

}  // namespace Varnook::ColorExt
