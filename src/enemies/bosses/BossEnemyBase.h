#pragma once

#include "enemies/core/EnemyBaseController.h"
#include "platform/scene/Templates.h"
#include "platform/tween/TweenId.h"

class EnemyHealthBar;

/// Base of the bosses with a health bar. Each hit costs one health and the hit at 1 kills; a spear that
/// does not kill bounces off. A boss adds its attack cycle, and overrides only what it does differently.
class BossEnemyBase : public EnemyBaseController, public IBossInteract {
public:
    /// It keeps its template's materials.
    void Init(const MaterialPtr& enemyColor) override;

    /// The counted hit: `SurviveSpear`, or at health 1 death on the spear.
    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    /// The common part only: the boss strikes in its own way.
    void OnBaseInteract() override;

    /// The fire blow: one health, or at health 1 `Die` in flames.
    void FireSkill() override;
    void Lightning() override { EffectInteractedSkill(SkillType::Lightning, nullptr); }
    void Poison() override { EffectInteractedSkill(SkillType::Posion, nullptr); }
    void ArrowRain() override { EffectInteractedSkill(SkillType::ArrowRain, nullptr); }
    void Minion() override { ContactBlow(SkillType::Minion, nullptr); }
    void SpikeLog() override { ContactBlow(SkillType::SpikeLog, nullptr); }
    void Orb() override { ContactBlow(SkillType::Orb, nullptr); }
    void MaceHead() override { ContactBlow(SkillType::MaceHead, nullptr); }
    void Bomb(const Transform& interactedBomb) override { ContactBlow(SkillType::Bomb, &interactedBomb); }
    /// Throws it backward, whatever its health.
    void OnRevive() override;

    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<EnemyHealthBar> enemyHealthBar;  ///< May be none.
    Ref<SceneObject> healthBarGO;        ///< The bar's object. Not read: the bar itself shows and hides it.

protected:
    struct Leap {
        float power = 2;
        float seconds = 0.7f;
    };

    // Taking hits.

    /// While false, the spear and fire pass it by.
    virtual bool IsExposed() const { return true; }
    /// Blocks the spear until it is back, and bounces it unless this hit kills.
    void ReactToSpear();
    /// What a spear that bounces off it sounds like.
    virtual AudioType BounceSound() const;
    /// By default one health and a flash.
    virtual void SurviveSpear(SpearTipController& spear);
    /// Runs just before the spear takes it.
    virtual void OnSkewered() {}
    /// The common blow: one health, or at health 1 it is thrown away from `origin` (backward if null).
    virtual void EffectInteractedSkill(SkillType skillType, const Transform* origin);
    /// A blow from what touches it on the ground. By default the common blow.
    virtual void ContactBlow(SkillType skillType, const Transform* origin) {
        EffectInteractedSkill(skillType, origin);
    }
    /// The other blow: one health, and `Die` when that was the last. Either way the skill is finished.
    void SkillInteract(SkillType skillType);
    /// It drops where it stands.
    virtual void Die(bool burnParticle);
    /// The chips that fly from a boss of stone or wood.
    void ShowHitDebris() const;

    // The attack cycle.

    /// Runs on `GameWin` and on `GameFail`.
    virtual void GameEnd() {}
    /// Runs `cycle` in place of the one that was running.
    void StartAttackCycle(Sequence cycle);
    void StopAttackCycle() { attackCycle.Stop(); }
    /// For the tweens of a skill in progress, which `AbandonSkill` kills.
    TweenId SkillTweenId() const { return {"BossSkill", *this}; }
    /// Creates a prop in `hand`, and grows it from nothing.
    SceneObject& GrowInHand(const Template& prop, const Ref<Transform>& hand, std::function<void()> onGrown);
    /// Stops, turns toward `point` and then winds up with `windUp`.
    void HaltAndFace(Vec3 point, AnimationType windUp);
    void HaltAndFaceBase(AnimationType windUp);
    /// Ends the skill and walks on, slowly if it is frozen.
    void WalkOn(AnimationType walk);
    /// Breaks off a skill in progress. Extend it to drop what the skill holds.
    virtual void AbandonSkill();
    /// One that is performing its skill finishes it in place.
    void Thaw() override;

    // At the base.

    /// Stands at the base, its cycle stopped and its skill abandoned, and winds up with `attack`.
    void BeginBaseAttack(AnimationType attack, float animationSpeed = 1);
    /// At that event of its attack clip the blow lands on the base, and then `retreat` runs.
    void BindStrike(EnemyAnimatorController& clips, std::string eventName, std::function<void()> retreat);
    /// A random whole distance, both ends included.
    static float WholeUnits(int shortest, int longest);
    /// Leaps `distance` away from the base. On landing `baseEntered` is cleared, and then `onLanded` runs.
    void JumpBackBy(float distance, std::function<void()> onLanded, Leap leap);
    void JumpBackBy(float distance, std::function<void()> onLanded);
    /// The same along the ground.
    void SlideBackBy(float distance, float seconds, std::function<void()> onStopped);

    bool skillPerforming = false;

private:
    float Pace() const { return IsUnder(SkillType::Freeze) ? FrozenPace : 1; }
    std::function<void()> LeaveBaseThen(std::function<void()> next);

    SequenceHandle attackCycle;
};
