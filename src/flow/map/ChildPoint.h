#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

/// A node of a path graph, which enemies or infantry walk.
class ChildPoint : public GameComponent {
public:
    /// The fixed successor, or a random neighbour other than `lastVisitedPoint`; empty at a dead end.
    Ref<Transform> GetNextPoint(const Ref<Transform>& lastVisitedPoint) const;

    void AddNewPoint(Ref<Transform> newPoint) { nextPoints.push_back(std::move(newPoint)); }
    /// Empties every entry and keeps their number.
    void ClearDestinationPoints();

    bool isRandom = true;
    Ref<Transform> certainPoint;             ///< Used when not `isRandom`.
    std::vector<Ref<Transform>> nextPoints;  ///< Used when `isRandom`.
};
