#pragma once

#include <vector>

#include "platform/scene/Transform.h"

/// How enemies and infantry walk a graph of `ChildPoint`s.
namespace PathWalking {

/// Nearest first.
void SortByDistance(std::vector<Ref<Transform>>& path, Vec3 from);

/// One fixed step toward `goal`; a `speed` of 2 is one unit a second. True when the walker has arrived.
bool Step(Transform& walker, Vec3 goal, float speed, bool turn = true);

/// The node after `reached`; empty at a dead end. The caller appends each answer to `lastVisitedPoints`, by
/// which a walker never turns straight back from its third node on.
Ref<Transform> NextPoint(const Transform& reached, std::vector<Ref<Transform>>& lastVisitedPoints);

}  // namespace PathWalking
