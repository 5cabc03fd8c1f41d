#pragma once

#include <concepts>
#include <initializer_list>
#include <string_view>
#include <utility>

/// Declares `enum class Name`, and lets `EnumExt` name, parse and list its enumerators. For namespace
/// scope only. An explicit value must be a decimal number.
///
///     NAMED_ENUM(UpgradeType, Count, Range = 2, Fever);
#define NAMED_ENUM(Name, ...)                         \
    enum class Name;                                  \
    constexpr std::string_view EnumeratorList(Name) { \
        return #__VA_ARGS__;                          \
    }                                                 \
    enum class Name { __VA_ARGS__ }

/// Gives enumerators the display texts that `EnumExt::ToDescription` returns in place of their names.
///
///     ENUM_DESCRIPTIONS(UpgradeType, {Count, "COUNT"}, {Fever, "FEVERMODE"});
#define ENUM_DESCRIPTIONS(Name, ...)                           \
    constexpr std::string_view DescriptionOf(Name value) {     \
        using enum Name;                                       \
        return Varnook::FindDescription(value, {__VA_ARGS__}); \
    }                                                          \
    static_assert(Varnook::NamedEnum<Name>)

namespace Varnook {

/// An enumeration declared with `NAMED_ENUM`.
template <class Enum>
concept NamedEnum = requires(Enum value) {
    { EnumeratorList(value) } -> std::same_as<std::string_view>;
};

/// Empty when `value` has no entry.
template <class Enum>
constexpr std::string_view FindDescription(
    Enum value, std::initializer_list<std::pair<Enum, std::string_view>> descriptions) {
    for (const auto& [enumerator, text] : descriptions) {
        if (enumerator == value) return text;
    }
    return {};
}

}  // namespace Varnook
