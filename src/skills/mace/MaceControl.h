#pragma once

#include "skills/slots/ShotSkill.h"

class EnemyBaseController;
class SkinnedMeshRenderer;
class SphereCollider;

/// STEEL MACE: opens around the spear at the turn, hits up to `count` enemies on the way back, and snaps
/// shut at the launcher.
class MaceControl : public ShotSkill {
public:
    MaceControl();

    void Initilialize() override;
    /// Opens it where it is, unless it is open, and leaves `OnArrowStartToReturn` if it was called from
    /// there.
    void MaceInit();
    /// The nearest of `spearPoints`, and the first of equals.
    Ref<Transform> FindClosest(const EnemyBaseController& enemy) const;

    void OnTriggerEnter(Collider& other) override;

    float tweenTime = 0.35f;  ///< Seconds to open.

private:
    void Activate() override;
    void CloseMace();
    void MaceState(bool active, float seconds);

    std::vector<Ref<Transform>> spearPoints;         ///< Its children but the last two.
    Ref<SkinnedMeshRenderer> m_SkinnedMeshRenderer;  ///< Blend shape 0 opens it.
    Ref<SphereCollider> sphereCollider;
    int howManyEnemy = 0;
    int chibiCount = 0;  ///< Enemies hit in this throw.
    bool maceOpened = false;
};
