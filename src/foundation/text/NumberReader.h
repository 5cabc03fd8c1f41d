#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "foundation/text/Culture.h"

/// Reads numbers written with the digits 0 to 9, an optional leading sign and blanks around them. Throws
/// `FormatError` or `OverflowError`.
namespace Varnook::NumberReader {

/// For the signed and unsigned types of 8 to 64 bits.
template <std::integral Integer>
Integer ReadInteger(std::string_view text);

/// Also accepts group separators, an exponent, "Infinity" and "NaN".
template <std::floating_point Real>
Real ReadReal(std::string_view text, const Culture& culture);

/// `text` without its blanks, plus sign and group separators, and with "." for its decimal separator.
std::string Normalize(std::string_view text, const Culture& culture);

std::string_view TrimBlanks(std::string_view text);
[[noreturn]] void ThrowMalformed(std::string_view text);
[[noreturn]] void ThrowOutOfRange(std::string_view text);

}  // namespace Varnook::NumberReader
