#pragma once

#include "enemies/bosses/BossEnemyBase.h"

class ParticleSystem;

enum class PangolierState { Normal, Rolled };

/// Curls into a ball, spins up and dashes at the base. It bounces back off the base, which it strikes, and
/// off a spear that meets it at any point of the roll.
class PangolierController : public BossEnemyBase {
public:
    /// Strikes at once, even while the game is stopped.
    void OnBaseInteract() override;
    void OnRevive() override { Die(false); }

    void SetMeshRollerOnJumpEnd();
    void OnJumpEnd();
    void OnRollAnimLoopComplete();
    void ChangeActiveMesh(PangolierState activeState);

    void OnFirstFrame() override;

    Vec2 skillCooldownRange;    ///< The least and most seconds from a bounce to the next roll.
    int rollAnimLoopLimit = 2;  ///< Turns on the spot before the dash.
    std::vector<Ref<SceneObject>> pangoMeshes;  ///< By `PangolierState`.
    Ref<ParticleSystem> smokeParticle;
    float skillCooldown = 0;  ///< Seconds to the next roll. The template's value is for the first.

private:
    void BindClipEvents(EnemyAnimatorController& clips) override;
    void SurviveSpear(SpearTipController& spear) override;
    void ContactBlow(SkillType skillType, const Transform* origin) override;

    Sequence WaitAndRoll();
    void BounceBack();
    void Uncurl();

    bool isRolling = false;  ///< The dash has started.
    int rollAnimCounter = 0;
};
