#pragma once

#include "skills/slots/ShotSkill.h"

class EnemyBaseController;
class Renderer;

/// LIGHTNING: a spike that rides the spear. At the turn it leaps from enemy to nearest enemy, and strikes
/// up to `count` of those that were alive then, each once.
class ElectricSpikeSkill : public ShotSkill {
public:
    ElectricSpikeSkill();

    void Initilialize() override;

    float delayBetweenTargets = 0;  ///< Seconds of rest at each enemy, which is hit half-way through.
    float distanceThresHold = 1;    ///< It strikes from this near. Above 0.
    float lerpAmount = 1;           ///< Its longest move in a fixed step. Above 0.
    Ref<Renderer> arc;              ///< Draws its way, and is on only during a chain.

private:
    void OnArmed() override { SitOnSpear(); }
    void Activate() override;
    void OnWaveCompleted();

    void SitOnSpear();
    Sequence Electric();
    /// Takes it out of `enemies`. None when no candidate is left.
    Ref<EnemyBaseController> GetClosestEnemy();
    /// Turns to the target, and gives the level distance to it.
    float Face(const EnemyBaseController& target);
    /// One step toward the target's middle. Gives the distance before the step.
    float SpikeMove(const EnemyBaseController& target);
    void Strike(const Ref<EnemyBaseController>& target);
    void FlashEnemy(const Ref<EnemyBaseController>& target);
    void EndChain();

    std::vector<Ref<EnemyBaseController>> enemies;  ///< The candidates of the present chain.
    SequenceHandle spikeCoroutine;
    int pierceAmount = 0;        ///< Strikes of the present chain: the record's `count`.
    int pierceIndex = 0;         ///< Strikes left.
    Ref<Transform> startParent;  ///< The spear tip, where the spike sits while armed.
};
