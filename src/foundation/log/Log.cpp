/*
 * Wraps messages in rich text markup for colour and style. `Message` applies the colour first and
 * the style second, so the style markup encloses the colour markup.
 */
#include "foundation/log/Log.h"

#include "foundation/text/StringMarkup.h"

namespace Varnook::Log {

std::string StrColored(std::string_view message, Colors color) {
    if (color == Colors::original) return std::string(message);
    return StringExt::Coloring(message, EnumExt::ToString(color));
}

std::string StrStyled(std::string_view message, Style style) {
    switch (style) {
        case Style::Normal:
            return std::string(message);
        case Style::Bold:
            return StringExt::Bold(message);
        case Style::Italics:
            return StringExt::Italic(message);
    }
    return "Style Error";
}

}  // namespace Varnook::Log
