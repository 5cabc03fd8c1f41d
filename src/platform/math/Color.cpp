/*
 * Reads a colour from hexadecimal text, giving nothing if the text is malformed.
 */
#include "platform/math/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, so a stray letter anywhere fails.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#11223380" splits into 0x112233 and an alpha of 0x80 / 255, about 0.5.
    return hasAlpha ? Hex(bits >> 8, (bits & 0xFF) / 255.f) : Hex(bits);
}
