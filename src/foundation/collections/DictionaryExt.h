#pragma once

#include <any>
#include <unordered_map>

#include "foundation/collections/Elements.h"
#include "platform/core/Random.h"

/// Helpers on maps. Those that go by position also serve a list of pairs, which keeps insertion order.
namespace Varnook::DictionaryExt {

/// The entry's position in the map's own order, or `NotFound`.
template <class Map, class Key>
int IndexOf(const Map& map, const Key& key) {
    int index = 0;
    for (const auto& [entryKey, value] : map) {
        if (entryKey == key) return index;
        ++index;
    }
    return NotFound;
}

template <class Map>
typename Map::mapped_type GetOrDefault(const Map& map, const typename Map::key_type& key,
                                       const typename Map::mapped_type& defaultValue = {}) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

/// The value of a random entry. An empty map throws `ArgumentOutOfRangeError`.
template <class Map>
auto ElementAtRandom(const Map& map) {
    if (map.empty()) throw ArgumentOutOfRangeError("The map has no entries");
    return std::next(map.begin(), Random::Range(0, CountOf(map)))->second;
}

/// For a map held by pointer or optional.
template <class Holder>
void ClearIfNotNull(Holder&& map) {
    if (map) map->clear();
}

/// A hashed copy with untyped values.
template <class Map>
std::unordered_map<typename Map::key_type, std::any> ToHashtable(const Map& map) {
    return {map.begin(), map.end()};
}

}  // namespace Varnook::DictionaryExt
