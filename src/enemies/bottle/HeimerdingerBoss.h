#pragma once

#include "enemies/bosses/ThrowingBoss.h"

/// The bottle thrower. Where a bottle lands, bombs appear one by one and roll to the base.
class HeimerdingerBoss : public ThrowingBoss {
public:
    static constexpr float BottleFlightSeconds = 1;

    void SendMagicBottle();
    void EndThrowingProcess() { EndThrow(AnimationType::HeimerdingerWalk); }
    void JumpBack();
    /// The same as on `GameWin` and `GameFail`.
    void StopAttackingLoop() { StopAttackCycle(); }

    void OnBaseInteract() override;
    /// Blows it away from the launcher, whatever its health.
    void OnRevive() override;

    // Each range is the least and the most.
    Vec2 levelBounds;              ///< The x at which a bottle may land.
    Vec2 bombRange;                ///< A bomb's sideways offset from there.
    Vec2 stoneSpawnCooldownRange;  ///< Seconds between two bombs.
    float minZBound = 0;           ///< This near the base, or nearer, it does not throw.
    LayerMask groundLayer = Layers::Mask(Layers::Ground);
    Template magicBottle;
    Template magicBottleBomb;         ///< Carries `RollingStone`.
    Ref<Transform> magicBottlePoint;  ///< The hand.
    int bomCount = 0;                 ///< Bombs to a bottle.

private:
    void BindClipEvents(EnemyAnimatorController& clips) override;
    bool MayThrow() const override { return Position().z > minZBound; }
    void BeginThrow() override;

    void Aim();
    void BurstBottle(Vec3 landing);
    Sequence ReleaseBombs(Vec3 landing);

    Vec3 dropPoint;
};
