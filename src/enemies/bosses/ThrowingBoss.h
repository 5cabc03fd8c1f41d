#pragma once

#include "enemies/bosses/BossEnemyBase.h"

/// A boss that, after each cooldown, grows something in its hand, stops and throws it.
class ThrowingBoss : public BossEnemyBase {
public:
    void StartAttackingLoop() { StartAttackingLoop(defaultSkillCooldown); }

    void OnFirstFrame() override;

    float defaultSkillCooldown = 0;  ///< Seconds from the end of one throw to the start of the next.

protected:
    virtual bool MayThrow() const { return true; }
    virtual void BeginThrow() = 0;

    /// The next throw comes after `skillCooldown` seconds.
    void StartAttackingLoop(float skillCooldown);
    void Hold(const Template& missile, const Ref<Transform>& hand, std::function<void()> onGrown);
    /// Lets go of what it holds, which from then on outlives it. Empty when the hand is.
    Ref<SceneObject> Release();
    void EndThrow(AnimationType walk);
    /// Takes up the path and the throws again after a jump back.
    void ReturnToField(AnimationType walk, float skillCooldown);

    void AbandonSkill() override;
    void GameEnd() override { StopAttackCycle(); }

private:
    Sequence AwaitThrow(float skillCooldown);

    Ref<SceneObject> held;
};
