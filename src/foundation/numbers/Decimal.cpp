/*
 * Parses decimal text into a 96-bit whole coefficient with up to 28 decimal places, and prints it
 * back. `Parse` takes out the sign and the point, then gives up places until the rounded digits
 * fit. `ToString` puts the point back by the stored number of places, and equality builds on that
 * text.
 */
#include "foundation/numbers/Decimal.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/text/NumberReader.h"

namespace Varnook {
namespace {

__extension__ using Wide = unsigned __int128;

constexpr int LowBits = 64;
constexpr Wide LargestCoefficient = (Wide{1} << 96) - 1;
constexpr std::size_t MostPlaces = 28;

/// The first `count` digits, rounded by the next. Stops growing once it is too large.
Wide Rounded(std::string_view digits, std::size_t count) {
    Wide value = 0;
    // The cap, one above the limit, keeps long inputs from overflowing: at most 2^96, times ten,
    // still fits easily in 128 bits.
    for (const char digit : digits.substr(0, count))
        value = std::min(value * 10 + (digit - '0'), LargestCoefficient + 1);
    return value + (count < digits.size() && digits[count] >= '5' ? 1 : 0);
}

std::string WithoutTrailingZeros(std::string number) {
    if (number.find('.') == std::string::npos) return number;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.')) number.pop_back();
    return number;
}

}  // namespace

Decimal Decimal::Parse(std::string_view text, const Culture& culture) {
    std::string digits = NumberReader::Normalize(text, culture);
    const bool hasMinus = digits.starts_with('-');
    if (hasMinus) digits.erase(0, 1);
    // Without a point, `find` gives `npos`, the minimum makes that the length, and the erase below
    // removes nothing.
    const std::size_t wholeDigits = std::min(digits.find('.'), digits.size());
    digits.erase(wholeDigits, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        NumberReader::ThrowMalformed(text);

    std::size_t keptPlaces = std::min(digits.size() - wholeDigits, MostPlaces);
    // Each pass drops one place and rounds again from the original digits, so no rounding builds
    // on another. A 9 with 28 places needs about 9 × 10^28, above the limit of about 7.9 × 10^28,
    // and keeps 27.
    while (Rounded(digits, wholeDigits + keptPlaces) > LargestCoefficient) {
        if (keptPlaces-- == 0) NumberReader::ThrowOutOfRange(text);
    }
    const Wide coefficient = Rounded(digits, wholeDigits + keptPlaces);

    Decimal value;
    value.low = static_cast<std::uint64_t>(coefficient);
    value.high = static_cast<std::uint32_t>(coefficient >> LowBits);
    value.places = static_cast<std::uint8_t>(keptPlaces);
    // Zero carries no sign, so "-0" equals "0".
    value.negative = hasMinus && coefficient != 0;
    return value;
}

std::string Decimal::ToString() const {
    // Padding to one digit more than the places guarantees a digit before the point: coefficient 5
    // with 2 places becomes "005", then "0.05".
    std::string digits = fmt::format("{:0{}}", Wide{high} << LowBits | low, places + 1);
    if (places > 0) digits.insert(digits.size() - places, 1, '.');
    return negative ? '-' + digits : digits;
}

bool Decimal::operator==(const Decimal& other) const {
    // Trimming makes "1.50" and "1.5" equal despite their different places.
    return WithoutTrailingZeros(ToString()) == WithoutTrailingZeros(other.ToString());
}

}  // namespace Varnook
