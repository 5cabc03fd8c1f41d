#pragma once

#include "enemies/bosses/BossEnemyBase.h"

/// A boss that, after each cooldown, grows something in its hand, stops and throws it.
class ThrowingBoss : public BossEnemyBase {
public:
    /// The next throw comes after `skillCooldown` seconds.
    void StartAttackingLoop();

    void OnFirstFrame() override;

    float defaultSkillCooldown = 0;  ///< Seconds from the end of one throw to the start of the next.
    float skillCooldown = 0;  ///< Seconds that the next throw waits. The default, but after a jump back.

protected:
    virtual bool MayThrow() const { return true; }
    virtual void BeginThrow() = 0;

    void Hold(const Template& missile, const Ref<Transform>& hand, std::function<void()> onGrown);
    /// Lets go of what it holds, which from then on outlives it. Empty when the hand is.
    Ref<SceneObject> Release();
    void EndThrow(AnimationType walk);
    /// Takes up the path after a jump back. Its next throw waits `cooldown`, later ones the default.
    void ReturnToField(AnimationType walk, float cooldown);

    void AbandonSkill() override;
    void GameEnd() override { StopAttackCycle(); }

private:
    Sequence AwaitThrow();

    Ref<SceneObject> held;
};
