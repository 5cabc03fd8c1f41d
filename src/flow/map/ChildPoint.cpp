/*
 * Picks where a walker goes next from a path node.
 */
#include "flow/map/ChildPoint.h"

#include <algorithm>
#include <ranges>

#include "foundation/collections/IEnumerableExt.h"

Ref<Transform> ChildPoint::GetNextPoint(const Ref<Transform>& lastVisitedPoint) const {
    if (!isRandom) return certainPoint;
    // When the last point is not listed, this is the end address, which no entry matches, so every
    // neighbour stays a choice.
    const auto* visited = std::to_address(std::ranges::find(nextPoints, lastVisitedPoint));
    auto choices =
        nextPoints | std::views::filter([visited](const auto& point) { return &point != visited; });
    return choices.empty() ? Ref<Transform>() : Varnook::IEnumerableExt::RandomAt(choices);
}

void ChildPoint::ClearDestinationPoints() {
    std::ranges::fill(nextPoints, Ref<Transform>());
}
