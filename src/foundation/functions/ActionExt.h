#pragma once

#include <functional>

#include "platform/core/Errors.h"

/// Calls callbacks that may be empty.
namespace Varnook::ActionExt {

template <class... Parameters>
void Call(const std::function<void(Parameters...)>& action, std::type_identity_t<Parameters>... arguments) {
    if (action) action(std::forward<Parameters>(arguments)...);
}

/// The last argument is a callback without parameters, which runs in place of an empty action. Throws
/// `NullReferenceError` when both are empty.
template <class... Parameters, class... Arguments>
void CallOrDefault(const std::function<void(Parameters...)>& action, Arguments&&... argumentsThenFallback) {
    const auto call = [&](Parameters... arguments, const std::function<void()>& fallback) {
        if (action) return action(std::forward<Parameters>(arguments)...);
        if (!fallback) throw NullReferenceError("Neither the callback nor its fallback is set");
        fallback();
    };
    call(std::forward<Arguments>(argumentsThenFallback)...);
}

}  // namespace Varnook::ActionExt
