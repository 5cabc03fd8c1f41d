#pragma once

#include <functional>

#include "platform/core/Errors.h"

/// Calls callbacks that may be empty.
namespace Varnook::ActionExt {

template <class... Parameters>
void Call(const std::function<void(Parameters...)>& action, std::type_identity_t<Parameters>... arguments) {
    if (action) action(std::forward<Parameters>(arguments)...);
}

/// Runs `fallback` in place of an empty action. Throws `NullReferenceError` when both are empty.
template <class... Parameters>
void CallOrDefault(const std::function<void(Parameters...)>& action,
                   std::type_identity_t<Parameters>... arguments, const std::function<void()>& fallback) {
    if (action) return action(std::forward<Parameters>(arguments)...);
    if (!fallback) throw NullReferenceError("Neither the callback nor its fallback is set");
    fallback();
}

}  // namespace Varnook::ActionExt
