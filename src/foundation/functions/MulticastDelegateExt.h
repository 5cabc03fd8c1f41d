#pragma once

#include <functional>
#include <ranges>

#include "foundation/Maybe.h"
#include "platform/core/Errors.h"

/// Counts the subscribers of an `Event`, a list of functions or a single function, or of a pointer to one.
namespace Varnook::MulticastDelegateExt {

/// 0 for what is missing or is no callback.
template <class Callback>
int GetLengthIfNotNull(const Callback& callback) {
    if constexpr (requires { callback.HandlerCount(); }) {
        return callback.HandlerCount();
    } else if constexpr (requires { callback.target_type(); }) {
        return callback ? 1 : 0;
    } else if constexpr (std::ranges::range<Callback>) {
        int length = 0;
        for (const auto& subscriber : callback) length += GetLengthIfNotNull(subscriber);
        return length;
    } else if constexpr (requires { *callback; }) {
        if constexpr (std::is_function_v<std::remove_pointer_t<Callback>>) {
            return callback ? 1 : 0;
        } else {
            return callback ? GetLengthIfNotNull(*callback) : 0;
        }
    } else {
        return 0;
    }
}

/// Throws `NullReferenceError` for a missing callback.
template <class Callback>
int GetLength(const Callback& callback) {
    if (IsMissing(callback)) throw NullReferenceError("The callback is not set");
    return GetLengthIfNotNull(callback);
}

template <class Callback>
bool IsNullOrEmpty(const Callback& callback) {
    return GetLengthIfNotNull(callback) == 0;
}

template <class Callback>
bool IsNotNullOrEmpty(const Callback& callback) {
    return GetLengthIfNotNull(callback) > 0;
}

}  // namespace Varnook::MulticastDelegateExt
