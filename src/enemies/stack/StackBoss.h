#pragma once

#include "enemies/bosses/PiecemealBoss.h"

/// A walking tower of small figures. Every hit, and every kick at the base, takes the front one, which is
/// the lowest, and the rest drop down a place. It dies with the last; its `health` stays 1 until then.
class StackBoss : public PiecemealBoss {
public:
    void FireSkill() override;
    void Bomb(const Transform& /*interactedBomb*/) override { SkillEffect(SkillType::Bomb, true); }
    void OnRevive() override;

    /// That figure, if any, has gone: the rest re-stack, or the boss dies.
    void RemovedChild(const Ref<Transform>& child);
    /// The local position of the figure at that place in `childs`.
    Vec3 Slot(int index) const { return Vec3(0, yOffSet, zOffSet) * static_cast<float>(index); }

    void OnCreate() override;
    void OnFirstFrame() override;

    std::vector<Ref<Transform>> childs;  ///< The figures, front one first.
    std::vector<Ref<Renderer>> renderers;
    float yOffSet = 0;
    float zOffSet = 0;

private:
    void TakeColor(const MaterialPtr& enemyColor) override;
    void LoseToSpear(SpearTipController& spear) override;
    void SkillEffect(SkillType skillType, bool sendFinishMessage) override;
    Sequence AttackBase() override;
    void GameEnd() override;
    void BindClipEvents(EnemyAnimatorController& clips) override;

    void OnKickHitBase(const Ref<Transform>& figure);
    void BlowFigureAway();
    /// Takes the front figure out of the stack and leaves it where it is. There must be one.
    Transform& DetachFront();
    /// The same, but sets it on the ground, and the stack halts until it has re-formed.
    Transform& GetStackChild();
    /// After `time` seconds the figures spring to their places, and the stack walks on.
    void ReOrder(float time);
};
