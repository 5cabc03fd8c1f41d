#pragma once

#include "platform/scene/SceneObject.h"

/// The root of every enemy: walks the map's path graph toward the base, one fixed step at a time.
class EnemyMovementSystem : public GameComponent {
public:
    /// In place of a speed: the one that applies by default.
    static constexpr float DefaultSpeed = -1;
    static constexpr Vec3 FacingBase{0, 180, 0};  ///< Euler angles.

    void SetSpeed(float newSpeed) { speed = newSpeed == DefaultSpeed ? defaultSpeed : newSpeed; }
    /// Forgets the way it came and heads for the nearest node toward the base. With none, it stands still.
    void SetDestinationPointToClosest();

    Vec3 Position() const { return GetTransform().Position(); }
    Vec3 Backward() const { return -GetTransform().Forward(); }
    /// It has died or gone, and is destroyed at the end of this frame. Nothing acts on it any more.
    bool HasLeftField() const { return leftField; }
    /// Destroys it, without a report.
    void LeaveField();

    void OnFirstFrame() override;
    void OnFixedUpdate() override;

    float speed = 0;           ///< Hundredths of a unit per fixed step.
    bool baseEntered = false;  ///< It stands still while this is set.
    Ref<Transform> nextPoint;  ///< Left empty, it is the nearest node on the first frame.
    bool setLookAt = true;     ///< It turns toward `nextPoint`, or else keeps its rotation.

protected:
    virtual void SetNewDestinationPoint();
    virtual void MoveToClosestPoint();
    /// The node after `nextPoint`. A dead end removes the enemy and gives none.
    virtual Ref<Transform> GetRandomPoint();
    /// Reports that it has gone without being killed.
    virtual void OnEnemyRemove() = 0;

    float defaultSpeed = 0;  ///< `speed` as it was on the first frame.
    bool canMove = true;
    /// Never advanced: only a map whose path has no node at all has its last index below it.
    int currentPointIndex = 0;

private:
    /// The map's own list, sorted in place.
    const std::vector<Ref<Transform>>& PathByDistance() const;

    std::vector<Ref<Transform>> lastVisitedPoints;
    bool leftField = false;
};
