#pragma once

#include "enemies/ordinary/OrdinaryEnemy.h"

/// A grub out of the worm's egg. It rolls into the base, and its roll clip's "OnWormUnitHitBase" strikes.
class EnemyWormUnit : public OrdinaryEnemy {
public:
    /// It has hatched and landed, and crawls for the base.
    void EggInit();
    void IAttack();

    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    void OnBaseInteract() override;
    void FireSkill() override;

private:
    void TakeColor(const MaterialPtr& /*enemyColor*/) override {}
    void BindClipEvents(EnemyAnimatorController& clips) override;
};
