#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// Calls functions that may be empty, and polls lists of predicates.
namespace Varnook::FuncExt {

/// Subscribers, in the order they subscribed.
template <class... Parameters>
using MulticastPredicate = std::vector<std::function<bool(Parameters...)>>;

/// `fallback` when the function is empty.
template <class Result, class... Parameters>
Result Call(const std::function<Result(Parameters...)>& function,
            std::type_identity_t<Parameters>... arguments, std::type_identity_t<Result> fallback = {}) {
    return function ? function(std::forward<Parameters>(arguments)...) : fallback;
}

/// Stops at the first refusal. The list is taken by value, since a subscriber may change it.
template <class... Parameters>
bool All(MulticastPredicate<Parameters...> subscribers, std::type_identity_t<Parameters>... arguments) {
    return std::ranges::all_of(subscribers, [&](const auto& subscriber) { return subscriber(arguments...); });
}

/// Stops at the first consent.
template <class... Parameters>
bool Any(MulticastPredicate<Parameters...> subscribers, std::type_identity_t<Parameters>... arguments) {
    return std::ranges::any_of(subscribers, [&](const auto& subscriber) { return subscriber(arguments...); });
}

}  // namespace Varnook::FuncExt
