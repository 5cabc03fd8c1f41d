#pragma once

#include "enemies/ordinary/OrdinaryEnemy.h"

class Bomb;

/// A walker that drops its bomb whatever kills it. At the base the bomb goes with it, unexploded.
class EnemyBomber : public OrdinaryEnemy {
public:
    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    void FireSkill() override;
    void Lightning() override;

    using OrdinaryEnemy::ExplodeRagdoll;
    /// Every other skill, and the revive, kill it through here.
    Ref<RagdollEnemy> ExplodeRagdoll(Vec3 direction, float explodeForce) override;

    Ref<::Bomb> bomb;  ///< None once it is dropped.

private:
    void DropTheBomb();
};
