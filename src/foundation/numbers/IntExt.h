#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace Varnook::IntExt {

inline constexpr std::string_view COMMAS_FORMAT = "{0:n0}";
inline constexpr std::string_view STR_K = "K";

/// `callback` may take the index.
template <class Callback>
void Times(int count, Callback callback) {
    for (int index = 0; index < count; ++index) {
        if constexpr (std::invocable<Callback&, int>) {
            callback(index);
        } else {
            callback();
        }
    }
}

template <std::invocable<int> Callback>
void TimesReverse(int count, Callback callback) {
    while (count > 0) callback(--count);
}

constexpr bool IsEven(int value) {
    return value % 2 == 0;
}
constexpr bool IsOdd(int value) {
    return !IsEven(value);
}
bool IsPrime(int number);

/// Steps around a ring of `max` places; `self` itself when `max` is 0.
int Repeat(int self, int value, int max);
float Clamp(int value, int min, int max);
/// Most significant first. A negative number throws `FormatError`.
std::vector<int> GetDigits(int number);

// Separators are those of the current locale.
std::string ZeroFill(int value, int numberOfDigits);
std::string FixedPoint(int value, int numberOfDigits);
std::string ToNumberWithCommas(int value);
/// In thousands from 1000 up, as in "1.5K".
std::string ToNumberWithK(int value);

}  // namespace Varnook::IntExt
