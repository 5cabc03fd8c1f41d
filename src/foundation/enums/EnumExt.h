#pragma once

#include "foundation/enums/EnumTable.h"
#include "foundation/enums/NamedEnum.h"

/// Names, display texts and values of the enumerations declared with `NAMED_ENUM`.
namespace Varnook::EnumExt {

template <NamedEnum Enum>
const EnumTable& TableOf() {
    static const EnumTable table(EnumeratorList(Enum{}));
    return table;
}

/// The enumerator's name, or the decimal digits of a number that names none.
template <NamedEnum Enum>
std::string ToString(Enum value) {
    return TableOf<Enum>().NameOf(static_cast<int>(value));
}

/// The display text, or else the name. Throws `NullReferenceError` for a number that names no enumerator.
template <NamedEnum Enum>
std::string ToDescription(Enum value) {
    TableOf<Enum>().RequireDefined(static_cast<int>(value));
    if constexpr (requires { DescriptionOf(value); }) {
        if (const std::string_view text = DescriptionOf(value); !text.empty()) return std::string(text);
    }
    return ToString(value);
}

template <NamedEnum Enum>
bool IsDefined(Enum value) {
    return TableOf<Enum>().Defines(static_cast<int>(value));
}

/// By exact name.
template <NamedEnum Enum>
std::optional<Enum> TryParse(std::string_view name) {
    const auto number = TableOf<Enum>().NumberOf(name);
    if (!number) return std::nullopt;
    return static_cast<Enum>(*number);
}

/// By exact name. Throws `ArgumentError`, listing the valid names.
template <NamedEnum Enum>
Enum Parse(std::string_view name) {
    return static_cast<Enum>(TableOf<Enum>().RequireNumberOf(name));
}

/// In ascending numeric order.
template <NamedEnum Enum>
std::vector<Enum> Values() {
    std::vector<Enum> values;
    for (const auto& entry : TableOf<Enum>().Entries()) values.push_back(static_cast<Enum>(entry.number));
    return values;
}

/// One draw from the shared generator.
template <NamedEnum Enum>
Enum RandomEnumValue() {
    return static_cast<Enum>(TableOf<Enum>().RandomNumber());
}

}  // namespace Varnook::EnumExt
