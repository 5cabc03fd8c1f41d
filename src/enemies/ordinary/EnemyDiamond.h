#pragma once

#include "enemies/ordinary/OrdinaryEnemy.h"

class Diamond;

/// The money holder. Its diamond pays when the spear, fire, lightning or a revive kills it.
class EnemyDiamond : public OrdinaryEnemy {
public:
    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    void FireSkill() override;
    void Lightning() override;
    void OnRevive() override;

    Ref<Diamond> diamond;  ///< None once it is dropped.

private:
    void DropTheDiamond();
};
