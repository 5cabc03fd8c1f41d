/*
 * Wraps text in a colour tag, and steps a text's font size towards a target in a sequence that
 * runs on the text itself.
 */
#include "foundation/ui/RichTextExt.h"

#include <fmt/core.h>

#include "foundation/text/StringMarkup.h"
#include "platform/ui/Text.h"

namespace Varnook::RichTextExt {
namespace {

long ToByte(float channel) {
    // Clamping first keeps the result within two hex digits: 1.2 gives 255, or FF, and 0.5 gives
    // 128, or 80.
    return std::lrint(Clamp01(channel) * 255);
}

// Takes the Ref by value, so the suspended sequence holds its own copy after the caller returns.
Sequence StepFontSize(Ref<Text> text, float target, float step) {
    float& size = text->format.fontSize;
    // The product is positive only while the step leads towards the target, so a zero or opposite
    // step ends at once. From 10 to 15 by 2, the sizes are 12, 14 and 15.
    while ((target - size) * step > 0) {
        size = step > 0 ? std::min(size + step, target) : std::max(size + step, target);
        co_await NextFixedStep();
    }
}

}  // namespace

std::string RichColored(std::string_view message, Color color) {
    return StringExt::Coloring(message, fmt::format("#{:02X}{:02X}{:02X}{:02X}", ToByte(color.r),
                                                    ToByte(color.g), ToByte(color.b), ToByte(color.a)));
}

void DoFontSize(const Ref<Text>& text, int size, int increamentCount) {
    text->StartSequence(StepFontSize(text, static_cast<float>(size), static_cast<float>(increamentCount)));
}

}  // namespace Varnook::RichTextExt
