#pragma once

#include <functional>
#include <string>

#include "framework/audio/HeldSound.h"
#include "framework/types/AnimationData.h"
#include "platform/scene/SceneObject.h"

class Animator;
class EnemyBaseController;

/// Switches an enemy's animation states and receives the events of its clips. It sits on a direct child
/// of the enemy, with the `Animator` on the same object or below it.
///
/// "OnSwordHitBase", the ordinary strike, is handled here. Every other event is bound by the enemy whose
/// clips carry it, in its `BindClipEvents`.
class EnemyAnimatorController : public GameComponent {
public:
    /// The state that is already set is ignored, speed and all. A speed of −1 is the table's, which is 0
    /// for a state that the table lacks.
    void SetAnimation(AnimationType type, float animationSpeed);
    void SetAnimationWithDefaultSpeed(AnimationType type);
    /// Sets the enemy's path speed; −1 is its default.
    void SetSpeed(float speed);
    /// Sets the playback speed; −1 is the active row's.
    void SetAnimatorSpeed(float speed);

    /// Calls `handler` at each clip event of that name, until the enemy has left the field.
    void Bind(std::string eventName, std::function<void()> handler);

    /// `sound` lasts while the state that is set now does: it is let go when another is set, when this
    /// controller is switched off or destroyed, or by `LetGoOfSound`.
    void HoldWhileActive(HeldSound sound) { heldSound = std::move(sound); }
    /// What the held sound led up to has come (a blow, say), or will not: it is cut short.
    void LetGoOfSound() { heldSound.Release(CutFade); }
    bool HoldsSound() const { return static_cast<bool>(heldSound); }

    ::Animator& Animator();
    AnimationType ActiveAnimationType() const { return activeAnimationType; }
    const AnimationData& ActiveAnimationData() const { return activeAnimationData; }
    const AnimationData& DefaultAnimationData() const { return defaultAnimationData; }
    void DefaultAnimationData(AnimationData value) { defaultAnimationData = value; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    /// Played from the first frame, unless a state has been set by then.
    AnimationData defaultAnimationData;
    std::vector<AnimationData> animationDatas;

private:
    /// Seconds: quick enough that the blow that follows is heard on its own, slow enough not to click.
    static constexpr float CutFade = 0.05f;

    void OnSwordHitBase();

    Ref<::Animator> animator;
    Ref<EnemyBaseController> enemyBaseController;
    AnimationData activeAnimationData;
    AnimationType activeAnimationType = AnimationType::Idle;
    HeldSound heldSound;  ///< Of the active state.
};
