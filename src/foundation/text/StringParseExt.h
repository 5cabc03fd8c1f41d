#pragma once

#include <optional>

#include "foundation/Errors.h"
#include "foundation/numbers/Decimal.h"
#include "foundation/text/DateTime.h"
#include "foundation/text/NumberReader.h"

/// Reads values under the current locale. Each Name listed below has `ToName`, which throws `FormatError`
/// or `OverflowError`, and `ToNameOrNull`, `ToNameOrDefault` and `IsName`, which do not.
namespace Varnook::StringParseExt {

/// The text must be exactly one 16-bit unit long.
char16_t ReadCharacter(std::string_view text);
/// "True" or "False" in any case, with blanks allowed around it.
bool ReadBoolean(std::string_view text);

template <class Value>
Value Parse(std::string_view text) {
    if constexpr (std::same_as<Value, char16_t>) {
        return ReadCharacter(text);
    } else if constexpr (std::same_as<Value, bool>) {
        return ReadBoolean(text);
    } else if constexpr (std::integral<Value>) {
        return NumberReader::ReadInteger<Value>(text);
    } else if constexpr (std::floating_point<Value>) {
        return NumberReader::ReadReal<Value>(text, Culture::Current());
    } else if constexpr (std::same_as<Value, Decimal>) {
        return Decimal::Parse(text, Culture::Current());
    } else {
        return Value::Parse(text);
    }
}

template <class Value>
std::optional<Value> TryParse(std::string_view text) {
    try {
        return Parse<Value>(text);
    } catch (const FormatError&) {
        return std::nullopt;
    } catch (const OverflowError&) {
        return std::nullopt;
    }
}

// clang-format off
#define PARSE_FAMILY(Name, Value) \
    inline Value To##Name(std::string_view text) { return Parse<Value>(text); } \
    inline std::optional<Value> To##Name##OrNull(std::string_view text) { return TryParse<Value>(text); } \
    inline Value To##Name##OrDefault(std::string_view text, Value defaultValue = {}) { \
        return TryParse<Value>(text).value_or(defaultValue); \
    } \
    inline bool Is##Name(std::string_view text) { return TryParse<Value>(text).has_value(); }
// clang-format on

PARSE_FAMILY(SByte, std::int8_t)
PARSE_FAMILY(Byte, std::uint8_t)
PARSE_FAMILY(Char, char16_t)
PARSE_FAMILY(Short, std::int16_t)
PARSE_FAMILY(UShort, std::uint16_t)
PARSE_FAMILY(Int, std::int32_t)
PARSE_FAMILY(UInt, std::uint32_t)
PARSE_FAMILY(Long, std::int64_t)
PARSE_FAMILY(ULong, std::uint64_t)
PARSE_FAMILY(Float, float)
PARSE_FAMILY(Double, double)
PARSE_FAMILY(Decimal, Decimal)
PARSE_FAMILY(DateTime, DateTime)
PARSE_FAMILY(Boolean, bool)

#undef PARSE_FAMILY

}  // namespace Varnook::StringParseExt
