#include "foundation/text/NumberReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "foundation/Errors.h"

namespace Varnook::NumberReader {
namespace {

bool Skip(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

/// Takes the sign off, and tells whether it was a minus.
bool SkipSign(std::string_view& text) {
    return !Skip(text, "+") && Skip(text, "-");
}

/// For a well-formed number beyond the range of its type: whether it is too small, not too large.
bool Underflows(const std::string& number) {
    long double wide = 0;
    const auto error = std::from_chars(number.data(), number.data() + number.size(), wide).ec;
    return error == std::errc() ? std::abs(wide) < 1 : number.find('-', 1) != std::string::npos;
}

}  // namespace

template <std::integral Integer>
Integer ReadInteger(std::string_view text) {
    std::string_view digits = TrimBlanks(text);
    const bool negative = SkipSign(digits);
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error == std::errc::invalid_argument || end != digits.data() + digits.size()) ThrowMalformed(text);

    using Limits = std::numeric_limits<Integer>;
    const std::uint64_t limit = negative ? -static_cast<std::uint64_t>(Limits::min()) : Limits::max();
    if (error != std::errc() || magnitude > limit) ThrowOutOfRange(text);
    return static_cast<Integer>(negative ? -magnitude : magnitude);
}

template <std::floating_point Real>
Real ReadReal(std::string_view text, const Culture& culture) {
    const std::string number = Normalize(text, culture);
    Real value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::invalid_argument || end != number.data() + number.size()) ThrowMalformed(text);
    if (error != std::errc() && !Underflows(number)) ThrowOutOfRange(text);
    if (!std::isfinite(value) && number != "NaN" && !number.ends_with("Infinity")) ThrowMalformed(text);
    return value;
}

template std::int8_t ReadInteger(std::string_view);
template std::uint8_t ReadInteger(std::string_view);
template std::int16_t ReadInteger(std::string_view);
template std::uint16_t ReadInteger(std::string_view);
template std::int32_t ReadInteger(std::string_view);
template std::uint32_t ReadInteger(std::string_view);
template std::int64_t ReadInteger(std::string_view);
template std::uint64_t ReadInteger(std::string_view);
template float ReadReal(std::string_view, const Culture&);
template double ReadReal(std::string_view, const Culture&);

std::string Normalize(std::string_view text, const Culture& culture) {
    std::string_view rest = TrimBlanks(text);
    std::string number = SkipSign(rest) ? "-" : "";
    while (StartsWithDigit(rest)) {
        number += rest.front();
        rest.remove_prefix(1);
        while (Skip(rest, culture.groupSeparator)) continue;
    }
    if (Skip(rest, culture.decimalSeparator)) {
        number += '.';
    } else if (rest.starts_with('.') || rest.starts_with('-')) {
        ThrowMalformed(text);
    }
    return number.append(rest);
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

void ThrowMalformed(std::string_view text) {
    throw FormatError(fmt::format("\"{}\" is not a number", text));
}

void ThrowOutOfRange(std::string_view text) {
    throw OverflowError(fmt::format("\"{}\" is out of range", text));
}

}  // namespace Varnook::NumberReader
