#pragma once

#include "enemies/bosses/BossEnemyBase.h"

class TrailRenderer;

/// What a slime is like at one value of its health.
struct SlimyInfo {
    int health = 0;
    float blobDistance = 1;  ///< How far a new slime hops. It bounces five times as far from the base.
    float trailTime = 0;     ///< Seconds.
    float speed = 0;
    Vec3 scale{1};
    AnimationData data;  ///< Its walk.
};

/// A boss that splits: a hit that does not kill leaves two smaller slimes, each a boss of its own with the
/// health that remains. It strikes the base once for each contact, and bounces back.
class SlimyBoss : public BossEnemyBase {
public:
    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    void OnBaseInteract() override;
    /// Fire and poison are not finished on a slime that lives, so each acts on it only once.
    void FireSkill() override;
    void Poison() override { Skill(SkillType::Posion); }
    void OnRevive() override;

    /// Makes a slime that has just been created the new half of a split.
    void InitSegmentBoss(int segmentHealth, const Ref<Transform>& destination);
    /// One health: it splits or dies. When `isSpear`, the spear has already taken a dying slime.
    void Hit(InteractType interactType, SkillType skillType, bool isSpear);

    void OnCreate() override;

    int slimyHealth = 1;               ///< Of a slime that has never split.
    std::vector<SlimyInfo> slimyInfo;  ///< An entry for every health below `slimyHealth`.
    Ref<TrailRenderer> trailRenderer;
    Ref<Renderer> bodyRenderer;
    SlimyInfo activeSegment;
    float height = 1.5f;  ///< Of every hop.
    float time = 0.45f;   ///< Seconds for every hop and shrink.

private:
    void EffectInteractedSkill(SkillType skillType, const Transform* origin) override;
    void Skill(SkillType skillType);
    void Burst(InteractType interactType, SkillType skillType);
    void Split();
    /// Shrinks to the size for its health, hopping that many of its `blobDistance` back, and then resumes.
    void Reshape(float blobsBack);
    void UpdateSlimy();
    void PlayWalk();
    /// Where it lands after a hop of that length: on the road, and within the field.
    Vec3 PointBehind(float distance) const;
};
