/*
 * Reads one character or one truth value, throwing `FormatError` for other input.
 */
#include "foundation/text/StringParseExt.h"

#include <fmt/core.h>

#include "foundation/text/Unicode.h"

namespace Varnook::StringParseExt {

char16_t ReadCharacter(std::string_view text) {
    const icu::UnicodeString units = Unicode::ToUtf16(text);
    // Counted in UTF-16, so a character that needs a surrogate pair is refused, as is an empty
    // text.
    if (units.length() != 1) throw FormatError(fmt::format("\"{}\" is not one character", text));
    return units[0];
}

bool ReadBoolean(std::string_view text) {
    // The root locale keeps the lower-casing independent of the user's language.
    const icu::UnicodeString word =
        Unicode::ToUtf16(NumberReader::TrimBlanks(text)).toLower(icu::Locale::getRoot());
    if (word != "true" && word != "false")
        throw FormatError(fmt::format("\"{}\" is neither True nor False", text));
    return word == "true";
}

}  // namespace Varnook::StringParseExt
