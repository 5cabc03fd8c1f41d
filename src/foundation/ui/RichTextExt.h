#pragma once

#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

class Text;

namespace Varnook::RichTextExt {

/// Wraps the message in a colour tag of the form #RRGGBBAA.
std::string RichColored(std::string_view message, Color color);

/// Changes the font size by `increamentCount` now and after each fixed step, and stops on `size`. A step
/// that does not lead there changes nothing.
void DoFontSize(const Ref<Text>& text, int size, int increamentCount = 1);

}  // namespace Varnook::RichTextExt
