#pragma once

#include "foundation/collections/ArrayExt.h"

template <class T>
class Ref;
class SceneObject;

/// Helpers on growable lists. Those that order scene objects by position are in scene/ObjectLists.h.
namespace Varnook::ListExt {

using ArrayExt::Get;
using ArrayExt::IsEmpty;
using ArrayExt::IsNull;
using ArrayExt::SetActiveElements;
using ArrayExt::Sort;
using ArrayExt::SortDescending;

/// Pops the front of a queue; nothing when it is empty.
template <class List>
Maybe<ElementOf<List>> RemoveFirst(List& list) {
    if (list.empty()) return {};
    return IListExt::Dequeue(list);
}

template <class List>
Maybe<ElementOf<List>> RemoveLast(List& list) {
    if (list.empty()) return {};
    return IListExt::TakeAt(list, CountOf(list) - 1);
}

template <class List>
Maybe<ElementOf<List>> GetFirst(const List& list) {
    return Get(list, 0);
}

template <class List>
Maybe<ElementOf<List>> GetLast(const List& list) {
    return Get(list, std::max(CountOf(list) - 1, 0));
}

/// Of scene objects, an empty list throws `ArgumentOutOfRangeError` instead.
template <std::same_as<SceneObject> Object>
Ref<Object> GetLast(const std::vector<Ref<Object>>& objects) {
    if (objects.empty()) throw ArgumentOutOfRangeError("An empty list has no last object");
    return objects.back();
}

/// One draw from the shared generator for each element but the last.
template <class List>
List& Shuffle(List& list) {
    const int count = CountOf(list);
    for (int index = 0; index < count - 1; ++index)
        std::iter_swap(list.begin() + index, list.begin() + Random::Range(index, count));
    return list;
}

/// Distinct elements fail this many attempts about once in 10^11 calls.
inline constexpr int MaxShuffleAttempts = 64;

/// Shuffles until no position holds an element equal to the one it held. Equal elements can make that
/// impossible, and then the last attempt stands. Records without `==` are told apart by identity.
template <class List>
List& ShufflePlus(List& list) {
    if (list.size() < 2) return list;
    const List before = list;
    std::vector<int> sources(list.size());
    const auto keepsPlace = [&](int index) {
        if constexpr (std::equality_comparable<ElementOf<List>>) {
            if (before[sources[index]] == before[index]) return true;
        }
        return sources[index] == index;
    };
    const auto positions = std::views::iota(0, CountOf(list));
    for (int attempt = 0; attempt < MaxShuffleAttempts; ++attempt) {
        std::ranges::copy(positions, sources.begin());
        Shuffle(sources);
        if (std::ranges::none_of(positions, keepsPlace)) break;
    }
    for (const int index : positions) list[index] = before[sources[index]];
    return list;
}

/// `sequence` may be the list itself.
template <class List, class Range = std::initializer_list<ElementOf<List>>>
void Add(List& list, Range&& sequence) {
    const auto added = ToList(sequence);
    list.insert(list.end(), added.begin(), added.end());
}

/// Appends elements, or the contents of each of several lists.
template <class List, class Range = std::initializer_list<ElementOf<List>>>
void AddRange(List& list, const Range& elementsOrLists) {
    if constexpr (std::convertible_to<ElementOf<Range>, ElementOf<List>>) {
        Add(list, elementsOrLists);
    } else {
        for (const auto& other : elementsOrLists) Add(list, other);
    }
}

template <class List>
void AddIfNotExist(List& list, const ElementOf<List>& value) {
    if (!IListExt::Contains(list, value)) list.push_back(value);
}

template <class List, class Range = std::initializer_list<ElementOf<List>>>
void Set(List& list, Range&& sequence) {
    const auto elements = ToList(sequence);
    list.assign(elements.begin(), elements.end());
}

template <class List>
void InsertFirst(List& list, const ElementOf<List>& item) {
    list.insert(list.begin(), item);
}

/// Removes the first match only.
template <class List, class Predicate>
void Remove(List& list, Predicate matches) {
    if (const int index = IListExt::FindIndex(list, matches); index != NotFound)
        list.erase(list.begin() + index);
}

/// Only ever shortens. A negative size throws `ArgumentOutOfRangeError`.
template <class List>
void SetSize(List& list, int size) {
    if (size < 0) throw ArgumentOutOfRangeError("A size cannot be negative");
    if (size < CountOf(list)) list.erase(list.begin() + size, list.end());
}

/// Removes the `count`-th element, counted from 1, and all after it. Throws `ArgumentOutOfRangeError`.
template <class List>
void RemoveSince(List& list, int count) {
    if (count < 1) throw ArgumentOutOfRangeError("The count must be at least 1");
    SetSize(list, count - 1);
}

/// Appends the value once for each index from `startIndex` up to `endIndex`. It overwrites nothing.
template <class List>
void Fill(List& list, int startIndex, int endIndex, ElementOf<List> value) {
    for (int index = startIndex; index < endIndex; ++index) list.push_back(value);
}

/// Removes empty handles, and handles to what has been destroyed.
template <class List>
void ClearEmptySlots(List& list) {
    std::erase_if(list, IsMissing<ElementOf<List>>);
}

/// A copy without the empty slots.
template <class List>
List RemoveNull(List list) {
    ClearEmptySlots(list);
    return list;
}

/// Ties are in ascending order of the second key.
template <class List, class FirstKey, class SecondKey>
void SortDescending(List& list, FirstKey firstKey, SecondKey secondKey) {
    std::stable_sort(list.begin(), list.end(), ThenBy(Descending(firstKey), Ascending(secondKey)));
}

}  // namespace Varnook::ListExt
