/*
 * Walks an enemy along the level's path in fixed steps, choosing the next point each time one is
 * reached. When no point is left it leaves the field, and reports its removal if a game is
 * running.
 */
#include "enemies/core/EnemyMovementSystem.h"

#include "flow/map/PathWalking.h"
#include "foundation/log/Log.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"

void EnemyMovementSystem::OnFirstFrame() {
    const auto& path = PathByDistance();
    if (!nextPoint && !path.empty()) nextPoint = path.front();
    if (nextPoint) GetTransform().LookAt(nextPoint->Position());
    // Noted once, so a speed set later is not what a thaw returns to.
    defaultSpeed = speed;
    lastVisitedPoints.reserve(2);  // It never holds more, so walking allocates nothing.
}

void EnemyMovementSystem::OnFixedUpdate() {
    if (!baseEntered && canMove && !leftField) MoveToClosestPoint();
}

void EnemyMovementSystem::LeaveField() {
    // Set before the destruction, so that walking and later hits stop at once.
    leftField = true;
    Destroy(Object());
}

void EnemyMovementSystem::MoveToClosestPoint() {
    if (nextPoint && PathWalking::Step(GetTransform(), nextPoint->Position(), speed, setLookAt))
        SetNewDestinationPoint();
}

void EnemyMovementSystem::SetNewDestinationPoint() {
    // A map without a path has nowhere to lead it: it goes, and is reported like one at a dead end.
    const auto lastPointIndex = ActionManager::LevelPath ? std::ssize(ActionManager::LevelPath()) - 1 : -1;
    // With no path the last index is −1, below any index from 0 up, so the enemy leaves.
    if (lastPointIndex < currentPointIndex) {
        currentPointIndex = static_cast<int>(lastPointIndex);
        if (GameManager::Instance().ExecuteGame()) OnEnemyRemove();
        LeaveField();
        return;
    }
    // Empty if the enemy has just left at a dead end; `MoveToClosestPoint` then does nothing.
    nextPoint = GetRandomPoint();
    lastVisitedPoints.push_back(nextPoint);
}

Ref<Transform> EnemyMovementSystem::GetRandomPoint() {
    if (auto next = PathWalking::NextPoint(*nextPoint, lastVisitedPoints)) return next;

    Varnook::Log::Message("nextPointnull");
    if (GameManager::Instance().ExecuteGame()) OnEnemyRemove();
    LeaveField();
    return {};
}

// Ahead means a smaller z. At z = 10, with nodes at 11, 8 and 3 on a line, 11 is nearest but
// behind, so 8 is taken.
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
    // Sorts the shared list in place, so use the order before another enemy sorts it again.
    PathWalking::SortByDistance(path, Position());
    return path;
}
