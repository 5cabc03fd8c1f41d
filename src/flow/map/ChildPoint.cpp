#include "flow/map/ChildPoint.h"

#include <algorithm>

#include "foundation/collections/IEnumerableExt.h"

Ref<Transform> ChildPoint::GetNextPoint(const Ref<Transform>& lastVisitedPoint) const {
    if (!isRandom) return certainPoint;
    auto choices = nextPoints;
    if (const auto visited = std::ranges::find(choices, lastVisitedPoint); visited != choices.end()) {
        choices.erase(visited);
    }
    return choices.empty() ? Ref<Transform>() : Varnook::IEnumerableExt::RandomAt(choices);
}

void ChildPoint::ClearDestinationPoints() {
    std::ranges::fill(nextPoints, Ref<Transform>());
}
