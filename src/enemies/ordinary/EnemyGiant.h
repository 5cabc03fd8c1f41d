#pragma once

#include "enemies/ordinary/OrdinaryEnemy.h"

class ShatteredShield;

/// A heavy walker whose shield takes the first hit.
class EnemyGiant : public OrdinaryEnemy {
public:
    void Init(const MaterialPtr& enemyColor) override;
    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    void FireSkill() override;
    void OnRevive() override;

    Ref<ShatteredShield> shield;  ///< None once it is broken.

private:
    void DecrementHealth() override;
    void OnEnemyHitBase(EventMessageType type, float damage) override;
    /// Does nothing without a shield.
    void BreakTheShield(bool isSpear);
};
