#pragma once

#include "enemies/bosses/BossEnemyBase.h"
#include "enemies/bosses/Landing.h"

class WormEgg;

/// Stops now and then to lob an egg ahead of it. At the base it bites once and slides back.
class EnemyWormBoss : public BossEnemyBase {
public:
    void Init(const MaterialPtr& enemyColor) override;
    /// It never sets `baseEntered`, so fire hurts it while it bites.
    void OnBaseInteract() override;
    /// Its unhatched eggs break with it.
    void OnRevive() override;

    void ThrowEgg();
    void MoveOn();
    void JumpBack();
    void RemoveMe(const Ref<WormEgg>& egg);

    int wormUnitAmount = 5;        ///< In each egg.
    float attackCooldown = 1.75f;  ///< Seconds, waited both before and after each egg attack starts.
    Vec2 levelBounds;              ///< The least and most x at which an egg or a unit lands.
    float minZBound = 0;
    Ref<Transform> eggPoint;
    Template eggPrefab;
    LayerMask groundLayer = Layers::Mask(Layers::Ground);

private:
    void BindClipEvents(EnemyAnimatorController& clips) override;
    void GameEnd() override { MoveOn(); }

    Sequence LayEggs();
    Vec3 PickLandingPoint() const;

    std::vector<Ref<WormEgg>> myChilds;  ///< Thrown and not yet broken.
};
