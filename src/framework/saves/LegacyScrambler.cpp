/*
 * Scrambles text by shifting its UTF-16 units and encoding the result as Base64, and undoes this
 * by taking the same steps backwards with the shift negated. Both directions need the same
 * password sum.
 */
#include "framework/saves/LegacyScrambler.h"

#include <nettle/base64.h>

#include "foundation/text/StringExt.h"
#include "foundation/text/Unicode.h"

using namespace Varnook;

namespace LegacyScrambler {
namespace {

std::string Shifted(std::string_view text, int shift) {
    icu::UnicodeString units = Unicode::ToUtf16(text);
    // Works on 16-bit units, and the cast wraps at 65536. With a shift of 300, 65 becomes 365, and
    // -300 brings it back.
    for (int index = 0; index < units.length(); ++index)
        units.setCharAt(index, static_cast<char16_t>(units[index] + shift));
    return Unicode::ToUtf8(units);
}

}  // namespace

std::string Scramble(std::string_view text, std::string_view password) {
    const std::string bytes = Shifted(text, StringExt::GetASCIIValue(password));
    // The raw length counts padding but no terminator: 4 bytes give 8 characters.
    std::string scrambled(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(scrambled.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return scrambled;
}

std::optional<std::string> Unscramble(std::string_view scrambled, std::string_view password) {
    // This length is an upper bound, as padding decodes to nothing. The decoder puts the true
    // count in size, and the resize below cuts off the rest.
    std::string bytes(BASE64_DECODE_LENGTH(scrambled.size()), '\0');
    std::size_t size = 0;
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    // The update step fails on characters foreign to Base64, the final step on a text that ends
    // within a group.
    if (!base64_decode_update(&decoder, &size, reinterpret_cast<std::uint8_t*>(bytes.data()),
                              scrambled.size(), scrambled.data()) ||
        !base64_decode_final(&decoder))
        return std::nullopt;
    bytes.resize(size);
    return Shifted(bytes, -StringExt::GetASCIIValue(password));
}

}  // namespace LegacyScrambler
