#pragma once

#include <limits>

#include "foundation/collections/Elements.h"
#include "platform/core/Random.h"

/// Queries and updates on anything indexable. Walks read the count again before each step, so a callback
/// may add or remove elements. The nearest-key searches are in Nearest.h.
namespace Varnook::IListExt {

template <class List>
bool IsDefinedAt(const List& list, int index) {
    return index >= 0 && index < CountOf(list);
}

template <class List>
ElementOf<List> ElementAtOrDefault(const List& list, int index, const ElementOf<List>& defaultValue = {}) {
    return IsDefinedAt(list, index) ? list[index] : defaultValue;
}

/// The default value for an empty list.
template <class List>
ElementOf<List> ElementAtRandom(const List& list) {
    return std::empty(list) ? ElementOf<List>{} : list[Random::Range(0, CountOf(list))];
}

/// Removes the element and returns it. Throws `ArgumentOutOfRangeError`.
template <class List>
ElementOf<List> TakeAt(List& list, int index) {
    if (!IsDefinedAt(list, index)) throw ArgumentOutOfRangeError("The list has no element to take there");
    ElementOf<List> element = std::move(list[index]);
    list.erase(list.begin() + index);
    return element;
}

/// Takes a random element out of the list, so repeated calls never draw one twice.
template <class List>
ElementOf<List> ElementAtUnique(List& list) {
    return TakeAt(list, Random::Range(0, CountOf(list)));
}

template <class List>
ElementOf<List> Dequeue(List& list) {
    return TakeAt(list, 0);
}

template <class List, class Predicate>
int FindIndex(const List& list, Predicate matches) {
    for (int index = 0; index < CountOf(list); ++index) {
        if (std::invoke(matches, list[index])) return index;
    }
    return NotFound;
}

template <class List, class Predicate>
int FindLastIndex(const List& list, Predicate matches) {
    for (int index = CountOf(list) - 1; index >= 0; --index) {
        if (IsDefinedAt(list, index) && std::invoke(matches, list[index])) return index;
    }
    return NotFound;
}

/// A copy of the first match; otherwise the default value, which is an empty handle or a blank record.
template <class List, class Predicate>
ElementOf<List> Find(const List& list, Predicate matches) {
    return ElementAtOrDefault(list, IListExt::FindIndex(list, matches));
}

template <class List, class Predicate>
ElementOf<List> FindLast(const List& list, Predicate matches) {
    return ElementAtOrDefault(list, IListExt::FindLastIndex(list, matches));
}

template <class List, class Predicate>
std::vector<ElementOf<List>> FindAll(const List& list, Predicate matches) {
    std::vector<ElementOf<List>> found;
    for (int index = 0; index < CountOf(list); ++index) {
        if (std::invoke(matches, list[index])) found.push_back(list[index]);
    }
    return found;
}

template <class List, class Predicate>
bool Any(const List& list, Predicate matches) {
    return IListExt::FindIndex(list, matches) != NotFound;
}

template <class List, class Predicate>
bool All(const List& list, Predicate matches) {
    return !IListExt::Any(list, std::not_fn(matches));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IListExt::Any(list, [&](const auto& element) { return element == value; });
}

/// `callback` takes a read-only copy of the element, and may take its index too.
template <class List, class Callback>
void ForEach(const List& list, Callback callback) {
    for (int index = 0; index < CountOf(list); ++index) {
        const ElementOf<List> element = list[index];
        CallWithIndex(callback, element, index);
    }
}

template <class List, class Callback>
void ForEachReverse(const List& list, Callback callback) {
    for (int index = CountOf(list) - 1; index >= 0; --index) {
        if (!IsDefinedAt(list, index)) continue;
        const ElementOf<List> element = list[index];
        CallWithIndex(callback, element, index);
    }
}

template <class List, class Predicate>
int Count(const List& list, Predicate matches) {
    int count = 0;
    IListExt::ForEach(list, [&](const auto& element) { count += std::invoke(matches, element) ? 1 : 0; });
    return count;
}

/// Wraps on overflow.
template <class List, class Selector>
KeyOf<List, Selector> Sum(const List& list, Selector key) {
    std::make_unsigned_t<KeyOf<List, Selector>> sum = 0;
    IListExt::ForEach(list, [&](const auto& element) { sum += std::invoke(key, element); });
    return static_cast<KeyOf<List, Selector>>(sum);
}

/// The lowest value of the key's type for an empty list.
template <class List, class Selector>
KeyOf<List, Selector> Max(const List& list, Selector key) {
    auto largest = std::numeric_limits<KeyOf<List, Selector>>::lowest();
    IListExt::ForEach(list,
                      [&](const auto& element) { largest = std::max(largest, std::invoke(key, element)); });
    return largest;
}

/// The highest value of the key's type for an empty list.
template <class List, class Selector>
KeyOf<List, Selector> Min(const List& list, Selector key) {
    auto smallest = std::numeric_limits<KeyOf<List, Selector>>::max();
    IListExt::ForEach(list,
                      [&](const auto& element) { smallest = std::min(smallest, std::invoke(key, element)); });
    return smallest;
}

/// The first element with that key.
template <class List, class Selector>
Maybe<ElementOf<List>> FindByKey(const List& list, Selector key, const KeyOf<List, Selector>& wanted) {
    const int index =
        IListExt::FindIndex(list, [&](const auto& element) { return std::invoke(key, element) == wanted; });
    if (index == NotFound) return {};
    return list[index];
}

template <class List, class Selector>
Maybe<ElementOf<List>> FindMax(const List& list, Selector key) {
    return FindByKey(list, key, IListExt::Max(list, key));
}

template <class List, class Selector>
Maybe<ElementOf<List>> FindMin(const List& list, Selector key) {
    return FindByKey(list, key, IListExt::Min(list, key));
}

/// Gives the first `count` positions the value, or the function's result for their index, appending those
/// that do not exist. An array too short for that throws `NotSupportedError`.
template <class List, class Source>
void FillBy(List& list, const Source& valueOrFunction, int count) {
    const auto valueAt = [&]([[maybe_unused]] int index) -> ElementOf<List> {
        if constexpr (std::is_invocable_r_v<ElementOf<List>, const Source&, int>) {
            return valueOrFunction(index);
        } else {
            return valueOrFunction;
        }
    };
    for (int index = 0; index < count; ++index) {
        if (IsDefinedAt(list, index)) {
            list[index] = valueAt(index);
        } else if constexpr (requires { list.push_back(valueAt(index)); }) {
            list.push_back(valueAt(index));
        } else {
            throw NotSupportedError("An array cannot grow");
        }
    }
}

/// Replaces each element by `replacement` of it, or of it and its index.
template <class List, class Function>
void Apply(List& list, Function replacement) {
    for (int index = 0; index < CountOf(list); ++index)
        list[index] = CallWithIndex(replacement, list[index], index);
}

}  // namespace Varnook::IListExt
