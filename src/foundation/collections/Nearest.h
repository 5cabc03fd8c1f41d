#pragma once

#include <cstdint>
#include <cstdlib>

#include "foundation/collections/Elements.h"

namespace Varnook {

/// Where a candidate's key lies, seen from the target.
enum class KeySide { Any, Above, AtMost, AtLeast, Below };

/// What a search without a candidate does: throw `InvalidOperationError`, or use the default element.
enum class NoCandidate { Throws, GivesDefault };

/// Finds the element whose integer key is nearest to a target. On a tie the earlier one wins.
struct NearestElement {
    template <class Range, class Selector>
    ElementOf<Range> operator()(Range&& sequence, int target, Selector key) const {
        std::optional<ElementOf<Range>> nearest;
        std::int64_t shortest = INT64_MAX;
        for (const auto& element : sequence) {
            const std::int64_t offset = std::int64_t{std::invoke(key, element)} - target;
            if (!Admits(offset) || std::abs(offset) >= shortest) continue;
            nearest = element;
            shortest = std::abs(offset);
        }
        if (!nearest && noCandidate == NoCandidate::Throws)
            throw InvalidOperationError("The sequence has no matching element");
        return nearest.value_or(ElementOf<Range>{});
    }

    constexpr bool Admits(std::int64_t offset) const {
        switch (side) {
            case KeySide::Above:
                return offset > 0;
            case KeySide::AtMost:
                return offset <= 0;
            case KeySide::AtLeast:
                return offset >= 0;
            case KeySide::Below:
                return offset < 0;
            case KeySide::Any:
                break;
        }
        return true;
    }

    KeySide side;
    NoCandidate noCandidate;
};

/// The key of what `find` finds, so `key` must accept the default element where that may be given.
struct NearestKey {
    template <class Range, class Selector = std::identity>
    int operator()(Range&& sequence, int target, Selector key = {}) const {
        return std::invoke(key, find(sequence, target, key));
    }

    NearestElement find;
};

/// Defines `FindName(sequence, target, key)` and `Name(sequence, target[, key])`.
#define NEAREST_SEARCH(Name, side, noCandidate)                                          \
    inline constexpr NearestElement Find##Name{KeySide::side, NoCandidate::noCandidate}; \
    inline constexpr NearestKey Name {                                                   \
        Find##Name                                                                       \
    }

namespace IListExt {
NEAREST_SEARCH(Nearest, Any, Throws);
NEAREST_SEARCH(NearestMoreThan, Above, Throws);
NEAREST_SEARCH(NearestOrLess, AtMost, Throws);
NEAREST_SEARCH(NearestOrMore, AtLeast, Throws);
NEAREST_SEARCH(NearestMoreLess, Below, Throws);
NEAREST_SEARCH(NearestOrDefault, Any, GivesDefault);
NEAREST_SEARCH(NearestMoreThanOrDefault, Above, GivesDefault);
NEAREST_SEARCH(NearestOrLessOrDefault, AtMost, GivesDefault);
NEAREST_SEARCH(NearestOrMoreOrDefault, AtLeast, GivesDefault);
NEAREST_SEARCH(NearestMoreLessOrDefault, Below, GivesDefault);
}  // namespace IListExt

namespace IEnumerableExt {
NEAREST_SEARCH(Nearest, Any, Throws);
NEAREST_SEARCH(NearestMoreThan, Above, GivesDefault);
NEAREST_SEARCH(NearestOrLess, AtMost, Throws);
NEAREST_SEARCH(NearestOrMore, AtLeast, Throws);
NEAREST_SEARCH(NearestMoreLess, Below, GivesDefault);
}  // namespace IEnumerableExt

#undef NEAREST_SEARCH

}  // namespace Varnook
