#pragma once

#include <optional>

#include "enemies/core/EnemyAnimatorController.h"
#include "enemies/core/EnemyMovementSystem.h"
#include "framework/types/EnemyType.h"
#include "framework/types/Interactions.h"
#include "framework/types/RendererData.h"
#include "platform/time/DeferredCall.h"

enum class AudioType;         // framework/types/AudioType.h
enum class EventMessageType;  // framework/types/EventMessageType.h

class Collider;
class RagdollEnemy;
class SkinnedMeshRenderer;

/// What every enemy and boss has beyond walking: health in whole hits, money, the protocol by which skills
/// act on it, flashes and tints, and its death as a ragdoll. It dies once, however many lethal hits land.
///
/// Tweens that it identifies by itself (`Id(*this)`) and the handlers that it owns end with it.
class EnemyBaseController : public EnemyMovementSystem, public IBaseInteract, public ISkillInteract {
public:
    /// Whoever creates an enemy calls this at once. `enemyColor` may be null.
    virtual void Init(const MaterialPtr& enemyColor);

    /// Ignored while that skill already acts on it. The skill's handler below ends the effect.
    void OnSkillInteract(SkillType interactedSkill, const SkillData* skillData,
                         const EnemyCallback& callback) override;
    void OnSkillInteractFinish(SkillType interactedSkill, const SkillData* skillData,
                               const EnemyCallback& callback) override;
    void FinishSkill(SkillType skill) { OnSkillInteractFinish(skill, nullptr, {}); }
    const std::vector<SkillType>& InteractedSkills() const { return interactedSkills; }
    bool IsUnder(SkillType skill) const { return std::ranges::count(interactedSkills, skill) > 0; }

    /// A fire contact runs this twice: once from the track's callback and once from the protocol.
    virtual void FireSkill() = 0;
    virtual void Lightning() = 0;
    virtual void Minion() = 0;
    virtual void ArrowRain() = 0;
    virtual void Poison() = 0;
    virtual void SpikeLog() = 0;
    virtual void Orb() = 0;
    virtual void MaceHead() = 0;
    virtual void Bomb(const Transform& interactedBomb) = 0;
    /// The base was revived, and clears what stands near it.
    virtual void OnRevive() = 0;

    /// Replaces it by a ragdoll thrown away from `interactedObject`, and sets `health` to 0. Once it has
    /// left the field this does nothing and gives none.
    virtual Ref<RagdollEnemy> ExplodeRagdoll(const Transform& interactedObject, float explodeForce);
    /// The same along a direction. `health` stays as it is.
    virtual Ref<RagdollEnemy> ExplodeRagdoll(Vec3 direction, float explodeForce);
    /// Reports its removal with its kill money.
    virtual void OnDie();
    /// Deals `baseDamageValue` to the base in the name of its kind, unless the game is stopped.
    void StrikeBase() const;

    virtual void SetDefaultRendererData();
    virtual void FlashEnemy(float tweenTime, int blinkCount, bool setImmediately);
    virtual void SetSkinMat(const MaterialPtr& theMat);
    virtual void ChangeRendererMats(const MaterialPtr& mat);
    virtual void ChangeRendererMatsToDefault();

    const Ref<EnemyAnimatorController>& AnimatorController() const { return animatorController; }
    bool CanInteractSpear() const { return canInteractSpear; }

    // Accessors of the fields below.
    float BaseDamageValue() const { return baseDamageValue; }
    int ExperienceValue() const { return experienceValue; }
    int Health() const { return health; }
    void Health(int value) { health = value; }
    const MaterialPtr& SkinMaterial() const { return skinMaterial; }
    void SkinMaterial(MaterialPtr value) { skinMaterial = std::move(value); }
    const Ref<SkinnedMeshRenderer>& EnemyRenderer() const { return enemyRenderer; }
    void EnemyRenderer(Ref<SkinnedMeshRenderer> value) { enemyRenderer = std::move(value); }
    int KillEnemyMoney() const { return killEnemyMoney; }
    void KillEnemyMoney(int value) { killEnemyMoney = value; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    EnemyType enemyType = EnemyType::ChibiEnemy;
    int totalEnemyMoney = 0;
    float baseDamageValue = 0;
    int experienceValue = 0;
    int health = 0;                                 ///< Hits left.
    std::vector<RendererData> effectableRenderers;  ///< The parts that flash, freeze and turn green.
    /// A boss's, from its tuning: the steps of a major scale by which its blows and its death are raised, so
    /// that a big boss sounds lower than a small one. The crowd has none, and is heard only through the
    /// spear.
    std::optional<int> voiceStep;

    // Found or worked out by the enemy itself.
    Ref<Collider> myCollider;                ///< The first among its children, unless the template names one.
    Ref<SkinnedMeshRenderer> enemyRenderer;  ///< Likewise. Its ragdoll wears this body's materials.
    MaterialPtr skinMaterial;
    int killEnemyMoney = 0;

protected:
    static constexpr float FrozenPace = 0.2f;
    static constexpr float SkillForce = 100;

    /// Runs on creation. Bind the events of this kind's clips here.
    virtual void BindClipEvents(EnemyAnimatorController& /*clips*/) {}
    /// Does nothing for an enemy without an animation controller.
    void SetAnimation(AnimationType type, float animationSpeed = DefaultSpeed);

    /// The start of every spear hit: the spear cannot act on it again until it is back.
    void BlockSpear();
    /// Strikes the base in the name of its kind, even while the game is stopped.
    void DamageBase(float damage) const;
    virtual void OnArrowReset();
    /// Hands it to the spear, which skewers its ragdoll.
    void DieOnSpear(const SpearHitCallback& callback);

    // A boss's blows and death, heard in its voice. The crowd has none, and makes no sound of these.

    /// Plays `sound` in its voice.
    void Voice(AudioType sound) const;
    /// Plays the clip of an attack, unless it is playing already, and is heard winding up until the blow
    /// lands, or until the clip gives way to another or the enemy goes.
    void WindUp(AnimationType attack, float animationSpeed = 1);
    /// The same on `clips`, the controller of one of its figures.
    void WindUp(EnemyAnimatorController& clips, AnimationType attack, float animationSpeed = 1);
    /// At each event of that name in its clips a blow lands, which is heard, and then `landed` runs.
    void BindBlow(EnemyAnimatorController& clips, std::string eventName, std::function<void()> landed);
    /// A blow lands, which is heard, and cuts short the wind-up that `clips` held for it.
    void BlowLands(EnemyAnimatorController& clips) const;

    /// From now on `OnEnemyHitBase` hears every strike on the base.
    void ListenAtBase();
    virtual void OnEnemyHitBase(EventMessageType /*type*/, float /*damage*/) {}
    /// Sets `baseEntered`, and is true, if a wave is being played and it is not at the base already.
    bool TryEnterBase();
    /// A wave is being played and it is not at the base.
    bool IsInPlay() const;

    virtual void AnySkillStartStandardEnemy(SkillType interactedSkill);
    virtual void AnySkillEndStandardEnemy(SkillType interactedSkill);
    /// Restores its pace when a freeze ends.
    virtual void Thaw();
    /// The flash of a hit.
    void Flash();
    void DisableCollider();
    void OnEnemyRemove() override;

    bool canInteractSpear = true;
    EnemyCallback OnEnemyInteractCallback;  ///< Nothing sets or calls it.
    Ref<EnemyAnimatorController> animatorController;
    float lightningKillDelay = 0.2f;  ///< Seconds.
    // Each holds only the latest call, and that one is aborted when the enemy is destroyed.
    DeferredCall poisonDelayRun;
    DeferredCall fireKillRun;
    DeferredCall lightKillRun;
    DeferredCall freezeUnFreezeRun;  ///< A freeze ends by its skill's finish, so nothing starts this.

private:
    void ActBySkill(SkillType skill, const SkillData* skillData);
    void Freeze();
    void StartPoison(float secondsToHit);
    void StopIfDead();
    void OnGameWin();

    std::vector<EffectableRenderer> defaultEffectableRendererData;
    std::vector<SkillType> interactedSkills;
};
