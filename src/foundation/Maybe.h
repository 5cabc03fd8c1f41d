#pragma once

#include <concepts>
#include <optional>
#include <type_traits>

namespace Varnook {

/// A type with an empty state of its own: a handle, a pointer, a function or an optional.
template <class T>
concept Nullable = std::constructible_from<bool, const T&> &&
    (std::convertible_to<std::nullptr_t, T> || std::convertible_to<std::nullopt_t, T>);

/// A `T` or nothing: `T` itself when it can be empty, otherwise an optional. Both test false when empty.
template <class T>
using Maybe = std::conditional_t<Nullable<T>, T, std::optional<T>>;

/// A handle to something destroyed is missing too. A plain value never is.
template <class T>
bool IsMissing(const T& value) {
    if constexpr (Nullable<T>) {
        return !value;
    } else {
        return false;
    }
}

}  // namespace Varnook
