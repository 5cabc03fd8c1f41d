#pragma once

#include "enemies/bosses/ThrowingBoss.h"

/// Bowls stones at the base, and all the while sends larger ones rolling out of the gates.
class Golem : public ThrowingBoss {
public:
    void SendStone();
    void EndThrowingProcess() { EndThrow(AnimationType::GolemWalk); }
    void JumpBack();

    void OnBaseInteract() override;
    void OnFirstFrame() override;

    Vec2 stoneSpawnCooldownRange;  ///< Least and most seconds between two stones from the gates.
    Template rollingStone;         ///< Carries `RollingStone`.
    Ref<Transform> stonePoint;     ///< The hand.

private:
    void BindClipEvents(EnemyAnimatorController& clips) override;
    void BeginThrow() override;
    void SurviveSpear(SpearTipController& spear) override;
    void GameEnd() override;

    Sequence DropStones();
    void DropStoneAt(Vec3 gate) const;

    SequenceHandle drops;
};
