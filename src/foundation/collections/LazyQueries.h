#pragma once

#include "foundation/collections/Generator.h"
#include "foundation/collections/IEnumerableExt.h"
#include "foundation/collections/Replayable.h"

/// Queries that read their source only as far as their result is walked, and again on every walk. A named
/// source must outlive the result; a temporary one moves into it.
namespace Varnook::IEnumerableExt {
namespace Detail {

/// Each chunk walks the source again from its start, past the elements of the chunks before it.
template <class View>
Generator<std::vector<ElementOf<View>>> Chunked(std::shared_ptr<View> source, int size) {
    for (std::ptrdiff_t skipped = 0;; skipped += size) {
        std::vector<ElementOf<View>> chunk;
        std::ptrdiff_t index = 0;
        for (const auto& element : *source) {
            if (index++ < skipped) continue;
            chunk.push_back(element);
            if (CountOf(chunk) == size) break;
        }
        if (chunk.empty()) co_return;
        co_yield chunk;
    }
}

template <class View>
Generator<ElementOf<View>> Chained(std::vector<ElementOf<View>> before, std::shared_ptr<View> source,
                                   std::vector<ElementOf<View>> after) {
    for (const auto& element : before) co_yield element;
    for (const auto& element : *source) co_yield element;
    for (const auto& element : after) co_yield element;
}

template <class View>
Generator<std::pair<int, ElementOf<View>>> Numbered(std::shared_ptr<View> source) {
    int index = 0;
    for (const auto& element : *source) {
        const std::pair<int, ElementOf<View>> numbered(index++, element);
        co_yield numbered;
    }
}

/// The elements whose key equals that of the one which `order` puts first.
template <class Range, class Selector, class Order>
auto TiedForFirst(Range&& sequence, Selector key, Order order) {
    const auto first = FirstInOrder<KeyOf<Range, Selector>>(sequence, order);
    return std::views::filter(std::forward<Range>(sequence), std::bind_front(CompareSelector(key), first));
}

}  // namespace Detail

template <std::ranges::forward_range Range, class Selector>
auto MaxElementsBy(Range&& sequence, Selector key) {
    return Detail::TiedForFirst(std::forward<Range>(sequence), key, Descending(key));
}

template <std::ranges::forward_range Range, class Selector>
auto MinElementsBy(Range&& sequence, Selector key) {
    return Detail::TiedForFirst(std::forward<Range>(sequence), key, Ascending(key));
}

template <class Range, class Predicate>
auto WhereNot(Range&& sequence, Predicate matches) {
    return std::views::filter(std::forward<Range>(sequence), std::not_fn(matches));
}

template <class Range>
auto NotNull(Range&& sequence) {
    return WhereNot(std::forward<Range>(sequence), IsMissing<ElementOf<Range>>);
}

/// Page 0 is the first. Negative numbers count as 0.
template <class Range>
auto Pager(Range&& sequence, int page, int count) {
    const std::ptrdiff_t pageSize = std::max(count, 0);
    return std::forward<Range>(sequence) | std::views::drop(std::max(page, 0) * pageSize) |
           std::views::take(pageSize);
}

/// The last chunk may be shorter. Each chunk reads the source from its start, so a source that changes
/// between chunks gives each chunk its elements as they are then. A size below 1 throws `ArgumentError`.
template <class Range>
auto Chunks(Range&& sequence, int size) {
    if (size < 1) throw ArgumentError("A chunk holds at least one element");
    return Replay(std::forward<Range>(sequence),
                  [size](auto source) { return Detail::Chunked(source, size); });
}

template <class Range>
auto StartWith(Range&& sequence, std::vector<ElementOf<Range>> values) {
    return Replay(std::forward<Range>(sequence),
                  [values = std::move(values)](auto source) { return Detail::Chained(values, source, {}); });
}

/// Each of several sequences in turn.
template <class Ranges>
auto Concat(Ranges&& sequences) {
    return std::views::join(std::forward<Ranges>(sequences));
}

template <class Range>
auto Concat(Range&& sequence, std::vector<ElementOf<Range>> elements) {
    return Replay(std::forward<Range>(sequence), [elements = std::move(elements)](auto source) {
        return Detail::Chained({}, source, elements);
    });
}

template <class Range>
auto Concat(Range&& sequence, const ElementOf<Range>& element) {
    return Concat(std::forward<Range>(sequence), std::vector<ElementOf<Range>>(1, element));
}

/// Pairs of index and element.
template <class Range>
auto WithIndex(Range&& sequence) {
    return Replay(std::forward<Range>(sequence), [](auto source) { return Detail::Numbered(source); });
}

}  // namespace Varnook::IEnumerableExt
