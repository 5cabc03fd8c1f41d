/*
 * Answers questions about integers and turns them into digits or display text. The text functions
 * build a format string and leave grouping, padding and rounding to the shared formatter.
 */
#include "foundation/numbers/IntExt.h"

#include <cstdint>

#include "foundation/Errors.h"
#include "foundation/text/StringFormat.h"

namespace Varnook::IntExt {

bool IsPrime(int number) {
    if (number < 2 || IsEven(number)) return number == 2;
    // Dividing instead of squaring the divisor cannot overflow near the largest int. Even numbers
    // are already settled, so odd divisors suffice.
    for (int divisor = 3; divisor <= number / divisor; divisor += 2) {
        if (number % divisor == 0) return false;
    }
    return true;
}

int Repeat(int self, int value, int max) {
    // Adding `max` before the remainder lets a step of -1 from 0 in a ring of 5 land on 4. The sum
    // is 64-bit so that it cannot overflow.
    return max == 0 ? self : static_cast<int>((std::int64_t{self} + value + max) % max);
}

float Clamp(int value, int min, int max) {
    return static_cast<float>(value < min ? min : std::min(value, max));
}

std::vector<int> GetDigits(int number) {
    if (number < 0) throw FormatError("A minus sign is not a digit");
    std::vector<int> digits;
    for (const char digit : std::to_string(number)) digits.push_back(digit - '0');
    return digits;
}

std::string ZeroFill(int value, int numberOfDigits) {
    return Formattable(value).Format("D" + std::to_string(numberOfDigits));
}

std::string FixedPoint(int value, int numberOfDigits) {
    return Formattable(value).Format("F" + std::to_string(numberOfDigits));
}

std::string ToNumberWithCommas(int value) {
    return StringExt::FormatWith(COMMAS_FORMAT, value);
}

std::string ToNumberWithK(int value) {
    constexpr int Thousand = 1000;
    if (value < Thousand) return std::to_string(value);
    return Formattable(static_cast<float>(value) / Thousand).Format("G7").append(STR_K);
}

}  // namespace Varnook::IntExt
