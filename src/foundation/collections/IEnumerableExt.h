#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "foundation/collections/Elements.h"
#include "platform/core/Random.h"

/// Queries on any range. The lazy ones are in LazyQueries.h, the nearest-key searches in Nearest.h.
namespace Varnook::IEnumerableExt {

template <class Range>
bool IsEmpty(Range&& sequence) {
    return std::ranges::begin(sequence) == std::ranges::end(sequence);
}

/// Takes a range, or a pointer or optional that may hold one.
template <class Source>
bool IsNullOrEmpty(Source&& sequence) {
    if constexpr (std::ranges::range<Source>) {
        return IEnumerableExt::IsEmpty(sequence);
    } else {
        return !sequence || IEnumerableExt::IsEmpty(*sequence);
    }
}

template <class Source>
bool IsNotNullOrEmpty(Source&& sequence) {
    return !IEnumerableExt::IsNullOrEmpty(sequence);
}

/// A copy of the range that a pointer or optional holds, or an empty list.
template <class Holder>
auto DefaultIfNull(const Holder& sequence) {
    return sequence ? ToList(*sequence) : decltype(ToList(*sequence))();
}

/// `callback` takes the element, and may take its index too.
template <class Range, class Callback>
void ForEach(Range&& sequence, Callback callback) {
    int index = 0;
    for (auto&& element : sequence) CallWithIndex(callback, element, index++);
}

/// Reseeds the shared generator, then draws an element; the default value when there is none.
template <std::ranges::forward_range Range>
ElementOf<Range> RandomAt(Range&& sequence) {
    Random::ReseedShared(Random::NewUniqueId().Hash());
    if (IEnumerableExt::IsEmpty(sequence)) return {};
    return *std::ranges::next(std::ranges::begin(sequence), Random::Range(0, CountOf(sequence)));
}

/// Draws in proportion to whole weights, leaving the shared generator alone; the default value when they
/// sum to 0. Throws `OverflowError`, or `ArgumentOutOfRangeError` for a negative sum.
template <std::ranges::forward_range Range, class Selector>
ElementOf<Range> RandomAtWeight(Range&& sequence, Selector weight) {
    std::int64_t total = 0;
    for (const auto& element : sequence) {
        total += std::invoke(weight, element);
        if (!std::in_range<int>(total)) throw OverflowError("The sum of the weights is too large");
    }
    if (total < 0) throw ArgumentOutOfRangeError("The sum of the weights is negative");
    std::int64_t remaining = Random::NewGenerator().Range(0, static_cast<int>(total));
    for (const auto& element : sequence) {
        remaining -= std::invoke(weight, element);
        if (remaining < 0) return element;
    }
    return {};
}

/// The earliest element that `order` puts first. An empty range gives the default value when a `Key` can
/// be missing, and otherwise throws `InvalidOperationError`.
template <class Key, class Range, class Order>
ElementOf<Range> FirstInOrder(Range&& sequence, Order order) {
    std::optional<ElementOf<Range>> first;
    for (const auto& element : sequence) {
        if (!first || order(element, *first)) first = element;
    }
    if (first) return *first;
    if constexpr (Nullable<Key>) return {};
    throw InvalidOperationError("The sequence has no elements");
}

template <class Range, class Selector>
ElementOf<Range> MaxBy(Range&& sequence, Selector key) {
    return FirstInOrder<KeyOf<Range, Selector>>(sequence, Descending(key));
}

template <class Range, class Selector>
ElementOf<Range> MinBy(Range&& sequence, Selector key) {
    return FirstInOrder<KeyOf<Range, Selector>>(sequence, Ascending(key));
}

/// Tests two elements for equal keys.
template <class Selector>
class CompareSelector {
public:
    explicit CompareSelector(Selector selector) : m_selector(std::move(selector)) {}

    bool operator()(const auto& first, const auto& second) const {
        return std::invoke(m_selector, first) == std::invoke(m_selector, second);
    }

    std::size_t Hash(const auto& element) const {
        const auto key = std::invoke(m_selector, element);
        return std::hash<std::remove_const_t<decltype(key)>>{}(key);
    }

private:
    Selector m_selector;
};

/// The first element of each key, in order. Keys need only `==`, so the cost is quadratic.
template <class Range, class Selector = std::identity>
std::vector<ElementOf<Range>> Distinct(Range&& sequence, Selector key = {}) {
    const CompareSelector same(key);
    std::vector<ElementOf<Range>> kept;
    for (const auto& element : sequence) {
        if (std::ranges::none_of(kept, [&](const auto& earlier) { return same(earlier, element); }))
            kept.push_back(element);
    }
    return kept;
}

template <class Range, class OtherRange, class Selector>
bool SequenceEqual(Range&& sequence, OtherRange&& other, Selector key) {
    return std::ranges::equal(sequence, other, CompareSelector(key));
}

/// The elements that match, and those that do not.
template <class Range, class Predicate>
auto Partition(Range&& sequence, Predicate matches) {
    std::pair<std::vector<ElementOf<Range>>, std::vector<ElementOf<Range>>> parts;
    for (const auto& element : sequence)
        (std::invoke(matches, element) ? parts.first : parts.second).push_back(element);
    return parts;
}

}  // namespace Varnook::IEnumerableExt
