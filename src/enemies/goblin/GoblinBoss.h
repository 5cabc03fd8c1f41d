#pragma once

#include "enemies/bosses/BossEnemyBase.h"

class Barrel;

/// The goblin king. While he walks, barrels full of his subjects are lobbed onto the road; at the base he
/// strikes once and jumps back.
class GoblinBoss : public BossEnemyBase {
public:
    /// Strikes the base, even while the game is stopped, and leaps away from it.
    void JumpBack();
    /// The same as on `GameWin` and `GameFail`.
    void StopBarrelSequence() { StopAttackCycle(); }

    void OnBaseInteract() override;
    void OnFirstFrame() override;

    float attackRate = 0;  ///< Seconds between two barrels.
    Template barrelPrefab;
    float modelBounceAmount = 0.75f;   ///< The height of each barrel's first bounce.
    float modelDoTime = 0.35f;         ///< Seconds that it takes to rise.
    std::vector<Ref<Barrel>> barrels;  ///< His pool. They outlive him.

private:
    void BindClipEvents(EnemyAnimatorController& clips) override;
    void SurviveSpear(SpearTipController& spear) override;
    /// A blow that kills him breaks the barrels in flight too.
    void EffectInteractedSkill(SkillType skillType, const Transform* origin) override;
    void GameEnd() override { StopAttackCycle(); }

    Sequence ThrowBarrels();
};
