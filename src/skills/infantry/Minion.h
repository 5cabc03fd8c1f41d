#pragma once

#include "framework/types/SkillData.h"
#include "platform/scene/SceneObject.h"

/// A walking bomb. It follows the minion path, and blows up on the first enemy that accepts it, hitting every
/// enemy and prop within the record's `value`. When the wave is won it blows up harmlessly.
class Minion : public GameComponent {
public:
    /// For `SetSpeed`.
    static constexpr float DefaultSpeed = -1;

    void Init(SkillDataPtr data) { skillData = std::move(data); }
    void SetSpeed(float newSpeed) { speed = newSpeed == DefaultSpeed ? defaultSpeed : newSpeed; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Transform> bomb;  ///< Where the explosion shows.
    float speed = 0;      ///< 2 is one unit a second.

private:
    void ChooseNextPoint();
    void HitEverythingNear(const Collider& touched) const;
    void Explode();
    void Leave();

    SkillDataPtr skillData;
    Ref<Collider> collide;  ///< Off once it is spent.
    Ref<Transform> nextPoint;
    std::vector<Ref<Transform>> lastVisitedPoints;
    float defaultSpeed = 0;
};
