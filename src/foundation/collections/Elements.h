#pragma once

#include <cmath>
#include <functional>
#include <ranges>
#include <vector>

#include "foundation/Errors.h"
#include "foundation/Maybe.h"

// What the collection helpers share. Their predicates and key selectors may be member pointers.
namespace Varnook {

template <class Range>
using ElementOf = std::ranges::range_value_t<Range>;

template <class Range, class Selector>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Selector&, const ElementOf<Range>&>>;

/// The index that searches give when nothing matches.
inline constexpr int NotFound = -1;

template <class Range>
int CountOf(Range&& range) {
    return static_cast<int>(std::ranges::distance(range));
}

template <class Range>
std::vector<ElementOf<Range>> ToList(Range&& range) {
    std::vector<ElementOf<Range>> list;
    for (auto&& element : range) list.push_back(element);
    return list;
}

/// Passes the index too when `callback` takes it.
template <class Callback, class Element>
decltype(auto) CallWithIndex(Callback& callback, Element&& element, int index) {
    if constexpr (std::invocable<Callback&, Element&, int>) {
        return std::invoke(callback, element, index);
    } else {
        return std::invoke(callback, element);
    }
}

/// The natural order of keys. NaN comes before every number, which keeps the order strict.
template <class Key>
bool IsBefore(const Key& first, const Key& second) {
    if constexpr (std::floating_point<Key>) {
        if (std::isnan(first)) return !std::isnan(second);
    }
    return first < second;
}

/// Orders elements by ascending key.
template <class Selector>
auto Ascending(Selector key) {
    return [key](const auto& first, const auto& second) {
        return IsBefore(std::invoke(key, first), std::invoke(key, second));
    };
}

template <class Selector>
auto Descending(Selector key) {
    return [order = Ascending(key)](const auto& first, const auto& second) { return order(second, first); };
}

/// `order`, with its ties settled by `tieBreak`.
template <class Order, class TieBreak>
auto ThenBy(Order order, TieBreak tieBreak) {
    return [order, tieBreak](const auto& first, const auto& second) {
        return order(first, second) || (!order(second, first) && tieBreak(first, second));
    };
}

}  // namespace Varnook
