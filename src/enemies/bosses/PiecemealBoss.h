#pragma once

#include "enemies/core/StandardEnemyBase.h"

/// Base of the bosses without a health bar, which lose a part of themselves to every hit and to every
/// strike of their own on the base. They never answer the spear's callback, and leave no ragdoll.
class PiecemealBoss : public StandardEnemyBase {
public:
    /// Takes the theme's colour, if it is given one, and its money.
    void Init(const MaterialPtr& enemyColor) override;
    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    void OnBaseInteract() override;

    void Lightning() override { SkillEffect(SkillType::Lightning, true); }
    void Minion() override { SkillEffect(SkillType::Minion, true); }
    void ArrowRain() override { SkillEffect(SkillType::ArrowRain, true); }
    void Poison() override { SkillEffect(SkillType::Posion, false); }
    void SpikeLog() override { SkillEffect(SkillType::SpikeLog, true); }
    void Orb() override { SkillEffect(SkillType::Orb, true); }
    void MaceHead() override { SkillEffect(SkillType::MaceHead, true); }

    void OnFirstFrame() override;

protected:
    virtual void TakeColor(const MaterialPtr& enemyColor) = 0;
    /// The spear has hit, and is blocked until it is back.
    virtual void LoseToSpear(SpearTipController& spear) = 0;
    /// One hit. Without `sendFinishMessage` the skill is finished only if the boss has more to lose.
    virtual void SkillEffect(SkillType skillType, bool sendFinishMessage) = 0;
    /// Runs from its arrival at the base until it dies or the wave ends.
    virtual Sequence AttackBase() = 0;

    /// Reports its death and goes, once.
    void Dead();
    /// Flames that stay at that spot for a few seconds.
    static void ShowFlames(Vec3 position);
    /// On `GameWin` and `GameFail`.
    virtual void GameEnd();

private:
    SequenceHandle baseAttack;
};
