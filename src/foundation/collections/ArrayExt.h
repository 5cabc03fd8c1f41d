#pragma once

#include <algorithm>
#include <span>

#include "foundation/collections/IListExt.h"

namespace Varnook {

/// The complaint of the tolerant accessors.
void ReportMissingElement();

/// Helpers that keep a collection's length. They serve vectors and arrays alike. A range that does not
/// lie within the collection throws `ArgumentOutOfRangeError`.
namespace ArrayExt {

using IListExt::Find;
using IListExt::FindAll;
using IListExt::FindIndex;
using IListExt::FindLast;
using IListExt::FindLastIndex;
using IListExt::ForEach;

template <class Array>
bool IsEmpty(const Array& array) {
    return std::empty(array);
}

/// For a collection held by pointer or optional.
template <class Holder>
bool IsNull(const Holder& array) {
    return IsMissing(array);
}

/// Throws `IndexError` when the array is empty.
template <class Array>
ElementOf<Array> First(const Array& array) {
    if (std::empty(array)) throw IndexError("An empty array has no first element");
    return array[0];
}

template <class Array>
ElementOf<Array> Last(const Array& array) {
    if (std::empty(array)) throw IndexError("An empty array has no last element");
    return array[std::size(array) - 1];
}

/// Nothing for an index past the end. A negative one throws `IndexError`.
template <class Array>
Maybe<ElementOf<Array>> Get(const Array& array, int index) {
    if (index < 0) throw IndexError("An index cannot be negative");
    if (index < CountOf(array)) return array[index];
    ReportMissingElement();
    return {};
}

template <class Array>
Maybe<ElementOf<Array>> ElementAtRandom(const Array& array) {
    if (std::empty(array)) return {};
    return array[Random::Range(0, CountOf(array))];
}

template <class Array>
std::span<const ElementOf<Array>> AsReadOnly(const Array& array) {
    return array;
}

template <class Array>
auto Slice(Array& array, int index, int length) {
    if (index < 0 || length < 0 || length > CountOf(array) - index)
        throw ArgumentOutOfRangeError("The range does not lie within the array");
    return std::ranges::subrange(std::begin(array) + index, std::begin(array) + index + length);
}

/// From `index` to the end.
template <class Array>
auto Slice(Array& array, int index) {
    return Slice(array, index, CountOf(array) - std::max(index, 0));
}

template <class Array, class Predicate>
bool Exists(const Array& array, Predicate matches) {
    return IListExt::Any(array, matches);
}

template <class Array, class Predicate>
bool TrueForAll(const Array& array, Predicate matches) {
    return IListExt::All(array, matches);
}

template <class Array, class Predicate>
int FindIndex(const Array& array, int startIndex, int count, Predicate matches) {
    const int offset = IListExt::FindIndex(Slice(array, startIndex, count), matches);
    return offset == NotFound ? NotFound : startIndex + offset;
}

template <class Array, class Predicate>
int FindIndex(const Array& array, int startIndex, Predicate matches) {
    return FindIndex(array, startIndex, CountOf(Slice(array, startIndex)), matches);
}

/// Calls `onFound` with the index of the first match, if there is one.
template <class Array, class Predicate, class Callback>
requires(!std::integral<Predicate>) void FindIndex(const Array& array, Predicate matches, Callback onFound) {
    if (const int index = FindIndex(array, matches); index != NotFound) onFound(index);
}

/// Searches `count` elements, backwards from `startIndex`.
template <class Array, class Predicate>
int FindLastIndex(const Array& array, int startIndex, int count, Predicate matches) {
    if (std::empty(array)) return NotFound;
    if (!IListExt::IsDefinedAt(array, startIndex) || count < 0)
        throw ArgumentOutOfRangeError("The range does not lie within the array");
    const int first = startIndex + 1 - count;
    const int offset = IListExt::FindLastIndex(Slice(array, first, count), matches);
    return offset == NotFound ? NotFound : first + offset;
}

template <class Array, class Predicate>
int FindLastIndex(const Array& array, int startIndex, Predicate matches) {
    return FindLastIndex(array, startIndex, std::min(startIndex, CountOf(array)) + 1, matches);
}

template <class Array, class Predicate>
ElementOf<Array> FindLast(const Array& array, int startIndex, int count, Predicate matches) {
    return IListExt::ElementAtOrDefault(array, FindLastIndex(array, startIndex, count, matches));
}

template <class Array, class Predicate>
ElementOf<Array> FindLast(const Array& array, int startIndex, Predicate matches) {
    return IListExt::ElementAtOrDefault(array, FindLastIndex(array, startIndex, matches));
}

/// `range` is nothing, a start index, or a start index and a count.
template <class Array, class Value, std::same_as<int>... Bound>
int IndexOf(const Array& array, const Value& value, Bound... range) {
    return FindIndex(array, range..., [&](const auto& element) { return element == value; });
}

template <class Array, class Value, std::same_as<int>... Bound>
int LastIndexOf(const Array& array, const Value& value, Bound... range) {
    return FindLastIndex(array, range..., [&](const auto& element) { return element == value; });
}

/// Resets elements to their default value. The length stays.
template <class Array>
void Clear(Array& array, int index, int length) {
    std::ranges::fill(Slice(array, index, length), ElementOf<Array>{});
}

template <class Array>
void Clear(Array& array, int index = 0) {
    Clear(array, index, CountOf(Slice(array, index)));
}

template <class Array>
Array& Reverse(Array& array, int index, int length) {
    std::ranges::reverse(Slice(array, index, length));
    return array;
}

template <class Array>
Array& Reverse(Array& array) {
    return Reverse(array, 0, CountOf(array));
}

/// Leaves the shared generator alone.
template <class Array>
Array& Shuffle(Array& array) {
    RandomGenerator generator = Random::NewGenerator();
    for (int remaining = CountOf(array); remaining > 1; --remaining)
        std::iter_swap(std::begin(array) + generator.Range(0, remaining), std::begin(array) + remaining - 1);
    return array;
}

/// Ascending by a key (false before true), or by a comparison of two elements that is negative when the
/// first goes first. Ties keep their order, so a seeded game runs alike on every standard library.
template <class Array, class Order = std::identity>
void Sort(Array& array, Order keyOrComparison = {}) {
    using Element = const ElementOf<Array>&;
    if constexpr (std::invocable<Order&, Element, Element>) {
        static_assert(!std::same_as<std::invoke_result_t<Order&, Element, Element>, bool>,
                      "A comparison gives a negative number, zero or a positive number");
        std::stable_sort(std::begin(array), std::end(array),
                         [&](Element first, Element second) { return keyOrComparison(first, second) < 0; });
    } else {
        std::stable_sort(std::begin(array), std::end(array), Ascending(keyOrComparison));
    }
}

template <class Array, class FirstKey, class SecondKey>
void Sort(Array& array, FirstKey firstKey, SecondKey secondKey) {
    std::stable_sort(std::begin(array), std::end(array), ThenBy(Ascending(firstKey), Ascending(secondKey)));
}

template <class Array, class Selector>
void SortDescending(Array& array, Selector key) {
    std::stable_sort(std::begin(array), std::end(array), Descending(key));
}

/// For handles to scene objects, or to transforms or components, whose objects are meant.
template <class Array>
void SetActiveElements(const Array& array, bool active) {
    ForEach(array, [active](const auto& element) {
        if constexpr (requires { element->Object(); }) {
            element->Object().SetActive(active);
        } else {
            element->SetActive(active);
        }
    });
}

}  // namespace ArrayExt
}  // namespace Varnook
