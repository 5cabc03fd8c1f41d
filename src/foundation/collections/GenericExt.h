#pragma once

#include <algorithm>
#include <initializer_list>

namespace Varnook::GenericExt {

/// Whether `value` is one of `values`.
template <class Value, class Range = std::initializer_list<Value>>
bool ContainsAny(const Value& value, Range&& values) {
    return std::ranges::any_of(values, [&](const auto& candidate) { return value == candidate; });
}

}  // namespace Varnook::GenericExt
