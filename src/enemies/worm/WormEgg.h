#pragma once

#include "enemies/bosses/Landing.h"
#include "platform/scene/Templates.h"

class Animator;
class EnemyWormBoss;

/// Once it has landed it plays its break clip, whose event "BreakTheEgg" hatches a brood of worm units. It
/// outlives its mother, but not the wave.
class WormEgg : public GameComponent {
public:
    /// It has landed. Its units will land within `xLevelBounds`, and no nearer than `minZBound`.
    void Init(int broodSize, Vec2 xLevelBounds, float minZBound, const Ref<EnemyWormBoss>& thrower);
    /// Hatches, unless the wave is over.
    void BreakTheEgg();
    /// Breaks without hatching.
    void OnRevive();

    void OnCreate() override;

    float eggRadius = 2.5f;  ///< Of the circle in which the units land.
    Template wormUnitPrefab;
    Template brokenEgg;  ///< Its children are the pieces of shell.
    Ref<Animator> eggAnimator;

private:
    void DestroyShell();
    void HatchUnit() const;

    bool isOnRevive = false;
    Ref<EnemyWormBoss> mother;  ///< None while it is in the air.
    int unitCount = 0;
    Landing::Area hatchArea;
};
