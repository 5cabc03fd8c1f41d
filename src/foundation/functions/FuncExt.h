#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/core/Errors.h"

/// Calls functions that may be empty, and polls lists of predicates.
namespace Varnook::FuncExt {

/// Subscribers, in the order they subscribed.
template <class... Parameters>
using MulticastPredicate = std::vector<std::function<bool(Parameters...)>>;

/// One argument beyond the function's own is the result of an empty function, in place of the default value.
template <class Result, class... Parameters, class... Arguments>
Result Call(const std::function<Result(Parameters...)>& function, Arguments&&... argumentsThenFallback) {
    if constexpr (sizeof...(Arguments) == sizeof...(Parameters)) {
        return FuncExt::Call(function, std::forward<Arguments>(argumentsThenFallback)..., Result{});
    } else {
        const auto call = [&](Parameters... arguments, Result fallback) {
            return function ? function(std::forward<Parameters>(arguments)...) : fallback;
        };
        return call(std::forward<Arguments>(argumentsThenFallback)...);
    }
}

namespace Detail {

/// A predicate with no subscriber is a missing one, and is asked nothing.
inline void RequireSubscriber(bool empty) {
    if (empty) throw NullReferenceError("The predicate has no subscriber");
}

}  // namespace Detail

/// Stops at the first refusal. The list is taken by value, since a subscriber may change it. Throws
/// `NullReferenceError` when there is no subscriber.
template <class... Parameters>
bool All(MulticastPredicate<Parameters...> subscribers, std::type_identity_t<Parameters>... arguments) {
    Detail::RequireSubscriber(subscribers.empty());
    return std::ranges::all_of(subscribers, [&](const auto& subscriber) { return subscriber(arguments...); });
}

/// Stops at the first consent. Throws `NullReferenceError` when there is no subscriber.
template <class... Parameters>
bool Any(MulticastPredicate<Parameters...> subscribers, std::type_identity_t<Parameters>... arguments) {
    Detail::RequireSubscriber(subscribers.empty());
    return std::ranges::any_of(subscribers, [&](const auto& subscriber) { return subscriber(arguments...); });
}

}  // namespace Varnook::FuncExt
