#pragma once

#include "enemies/bosses/BossEnemyBase.h"

/// Casts as it walks. Each spell raises stones that block the spear, and a handful of skeletons.
class EnemyWizard : public BossEnemyBase {
public:
    void StoneSpawn() { StartSequence(RaiseStones()); }
    void SkeletonSpawn();
    void AttackBase();
    void JumpBack();
    void SpearInteractProcess(SpearTipController& spear) { SurviveSpear(spear); }
    /// Stops the spells, on `GameWin` and `GameFail`.
    void GameEnd() override { StopAttackCycle(); }
    /// The same as `GameEnd`.
    void StopSpellLoop() { StopAttackCycle(); }

    void OnBaseInteract() override;
    void OnFirstFrame() override;

    int stoneCount = 3;       ///< A spell raises this many, or one fewer.
    float magicCoolDown = 1;  ///< Seconds from one spell to the next.
    int skeletonCount = 4;

private:
    void BindClipEvents(EnemyAnimatorController& clips) override;

    Sequence CastSpells(float delay);
    Sequence RaiseStones();
};
