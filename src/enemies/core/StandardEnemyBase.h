#pragma once

#include "enemies/core/EnemyBaseController.h"

/// Base of the enemies without a health bar. By default each skill costs one hit of health, and the lethal
/// one throws a ragdoll, which pays at once.
class StandardEnemyBase : public EnemyBaseController,
                          public IObjectEnemyInteract,
                          public IObjectSpearEnemyInteract {
public:
    /// The common part only: the subclass answers `callback`.
    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    /// The common part only: the subclass strikes.
    void OnBaseInteract() override;

    /// The common part only: the subclass burns.
    void FireSkill() override;
    void Lightning() override;
    void Minion() override;
    void ArrowRain() override;
    void Poison() override;
    void SpikeLog() override;
    void Orb() override;
    void MaceHead() override;
    void Bomb(const Transform& interactedBomb) override;
    void OnRevive() override;

protected:
    /// Runs after a skill hit that it has survived.
    virtual void DecrementHealth();
    /// One hit. A zero direction is its own backward one. A survivor always finishes the skill.
    void EffectInteractedSkill(SkillType skillType, Vec3 interactDirection = {},
                               bool sendSkillInteractFinishMessage = true, float force = SkillForce);

private:
    /// True when it has survived, and the skill has been finished.
    bool SurviveHit(SkillType skillType);
};
