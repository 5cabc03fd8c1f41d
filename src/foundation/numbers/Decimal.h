#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/Culture.h"

namespace Varnook {

/// An exact decimal number in 128 bits: a sign, a 96-bit coefficient and up to 28 decimal places.
class Decimal {
public:
    /// Rounds off the places that do not fit. Throws `FormatError` or `OverflowError`.
    static Decimal Parse(std::string_view text, const Culture& culture);

    /// With "." and all its places: 1.50 stays "1.50".
    std::string ToString() const;
    /// By value: 1.50 equals 1.5.
    bool operator==(const Decimal& other) const;

private:
    std::uint64_t low = 0;
    std::uint32_t high = 0;
    std::uint8_t places = 0;
    bool negative = false;
};

}  // namespace Varnook
