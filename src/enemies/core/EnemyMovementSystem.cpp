#include "enemies/core/EnemyMovementSystem.h"

#include "flow/map/ChildPoint.h"
#include "foundation/log/Log.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"

namespace {

constexpr float UnitsPerSpeed = 0.01f;
constexpr float TurnSharePerStep = 0.1f;
constexpr float ArrivalDistance = 0.2f;

}  // namespace

void EnemyMovementSystem::OnFirstFrame() {
    const auto& path = PathByDistance();
    if (!nextPoint && !path.empty()) nextPoint = path.front();
    if (nextPoint) GetTransform().LookAt(nextPoint->Position());
    defaultSpeed = speed;
}

void EnemyMovementSystem::OnFixedUpdate() {
    if (!baseEntered && canMove && !leftField) MoveToClosestPoint();
}

void EnemyMovementSystem::LeaveField() {
    leftField = true;
    Destroy(Object());
}

void EnemyMovementSystem::MoveToClosestPoint() {
    if (!nextPoint) return;

    Transform& transform = GetTransform();
    const Vec3 from = transform.Position();
    const Vec3 goal = nextPoint->Position();
    const Quat rotation = transform.Rotation();
    const Quat heading = setLookAt ? LookRotation(goal - from, Axis::Up, rotation) : rotation;
    const Vec3 to = MoveTowards(from, goal, speed * UnitsPerSpeed);
    transform.SetPositionAndRotation(to, Slerp(rotation, heading, TurnSharePerStep));

    if (Distance(to, goal) < ArrivalDistance) SetNewDestinationPoint();
}

void EnemyMovementSystem::SetNewDestinationPoint() {
    nextPoint = GetRandomPoint();
    lastVisitedPoints.push_back(nextPoint);
}

Ref<Transform> EnemyMovementSystem::GetRandomPoint() {
    Ref<Transform> cameFrom;
    if (lastVisitedPoints.size() >= 2) {
        cameFrom = lastVisitedPoints.front();
        lastVisitedPoints.erase(lastVisitedPoints.begin());
    }
    if (auto next = nextPoint->Object().GetComponent<ChildPoint>()->GetNextPoint(cameFrom)) return next;

    Varnook::Log::Message("nextPointnull");
    if (GameManager::Instance().ExecuteGame()) OnEnemyRemove();
    LeaveField();
    return {};
}

void EnemyMovementSystem::SetDestinationPointToClosest() {
    lastVisitedPoints.clear();
    const auto& path = PathByDistance();
    const auto ahead =
        std::ranges::find_if(path, [z = Position().z](const auto& node) { return node->Position().z < z; });
    nextPoint = ahead != path.end() ? *ahead : Ref<Transform>();
}

const std::vector<Ref<Transform>>& EnemyMovementSystem::PathByDistance() const {
    static const std::vector<Ref<Transform>> noPath;
    if (!ActionManager::LevelPath) return noPath;

    auto& path = ActionManager::LevelPath();
    std::ranges::sort(
        path, {}, [here = Position()](const auto& node) { return LengthSquared(node->Position() - here); });
    return path;
}
