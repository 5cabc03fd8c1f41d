#pragma once

#include <string>
#include <string_view>

#include "foundation/enums/NamedEnum.h"
#include "foundation/text/TextForm.h"

namespace Varnook {

/// The colour of a message. Each name is the word written into the markup; `original` adds none.
NAMED_ENUM(Colors, original, aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime,
           magenta, maroon, navy, olive, orange, purple, red, silver, teal, white, yellow);

NAMED_ENUM(Style, Normal, Bold, Italics);

/// The game's diagnostics. They are rendered as rich text and then dropped: nothing is written anywhere,
/// in any build. What must be seen goes to `MessageLog`.
namespace Log {

std::string StrColored(std::string_view message, Colors color);
/// "Style Error" for a number that names no style.
std::string StrStyled(std::string_view message, Style style);

template <class Value>
void Message(const Value& message, Colors color = Colors::original, Style style = Style::Normal,
             bool /*isEditorMode*/ = true) {
    StrStyled(StrColored(TextForm(message), color), style);
}

template <class Value>
void ErrorMessage(const Value& message, Colors color = Colors::red, Style style = Style::Normal,
                  bool isEditorMode = true) {
    Message(message, color, style, isEditorMode);
}

template <class Value>
void WarningMessage(const Value& message, Colors color = Colors::yellow, Style style = Style::Normal,
                    bool isEditorMode = true) {
    Message(message, color, style, isEditorMode);
}

}  // namespace Log
}  // namespace Varnook
