/*
 * Moves a walker through a graph of nodes: one function advances it by a small step and reports
 * arrival, another picks the node to head for next. The walker's short visit history belongs to
 * the caller and is trimmed here.
 */
#include "flow/map/PathWalking.h"

#include "flow/map/ChildPoint.h"

namespace PathWalking {
namespace {

constexpr float UnitsPerSpeed = 0.01f;
constexpr float TurnSharePerStep = 0.1f;
constexpr float ArrivalDistance = 0.2f;

}  // namespace

void SortByDistance(std::vector<Ref<Transform>>& path, Vec3 from) {
    std::ranges::sort(path, {}, [from](const auto& node) { return LengthSquared(node->Position() - from); });
}

bool Step(Transform& walker, Vec3 goal, float speed, bool turn) {
    const Vec3 from = walker.Position();
    const Quat rotation = walker.Rotation();
    const Quat heading = turn ? LookRotation(goal - from, Axis::Up, rotation) : rotation;
    // The pace depends on how often this is called, not on elapsed time: a speed of 2 moves 0.02
    // units per call.
    const Vec3 to = MoveTowards(from, goal, speed * UnitsPerSpeed);
    walker.SetPositionAndRotation(to, Slerp(rotation, heading, TurnSharePerStep));
    return Distance(to, goal) < ArrivalDistance;
}

Ref<Transform> NextPoint(const Transform& reached, std::vector<Ref<Transform>>& lastVisitedPoints) {
    Ref<Transform> cameFrom;
    // With A and B in the list, A is removed and passed on as the node the walker came from; a
    // single entry leaves `cameFrom` empty.
    if (lastVisitedPoints.size() >= 2) {
        cameFrom = lastVisitedPoints.front();
        lastVisitedPoints.erase(lastVisitedPoints.begin());
    }
    return reached.Object().GetComponent<ChildPoint>()->GetNextPoint(cameFrom);
}

}  // namespace PathWalking
