#pragma once

#include <array>

#include "enemies/bosses/BossEnemyBase.h"
#include "enemies/spartan/SpartanShield.h"

class LevelController;

/// The Spartan. Every so often he halts behind a wall of shields and calls soldiers from the gates. Only
/// lightning, poison, fire and the killing spear get through; other hits crack his side shields.
///
/// On entering the field he takes the first gate out of the map's list, unless it is the last.
class SpartanBossController : public BossEnemyBase {
public:
    /// Places in `shields`.
    enum ShieldPlace { Middle, FirstSide, SecondSide, ShieldCount };
    /// Places in `contactColliders`.
    enum HitShape { Walking, AllShields, FirstSideLeft, SecondSideLeft, NoSideLeft, HitShapeCount };

    /// Starts the cooldown that ends in a drill: `skillCooldown` seconds.
    void StartDrill();
    /// Sets the drill's flags alone: performing, and so not vulnerable.
    void SetValues(bool doingSkill);
    /// Raises the shields and starts the soldiers.
    void DoSpartanSkill();
    /// Counts a loop of the shield pose; after the second he puts the shields away.
    void EndSkill();
    /// Closes the shields and walks on.
    void MoveOn();
    void JumpBack();

    bool IsVulnurable() const { return isVulnurable; }

    void OnBaseInteract() override;
    void ArrowRain() override { ContactBlow(SkillType::ArrowRain, nullptr); }
    void OnRevive() override { Die(false); }
    void OnFirstFrame() override;

    std::array<SpartanShield, ShieldCount> shields;
    /// All on his own object. The one in use is `myCollider`, and the rest are disabled.
    std::array<Ref<Collider>, HitShapeCount> contactColliders;
    EnemyType spawnEnemyType = EnemyType::SpartanSoldier;
    /// Seconds before each drill. It runs while he puts the shields away, and must outlast that.
    float skillDefaultCooldown = 0;
    float skillCooldown = 0;  ///< Seconds that the next drill waits. The default, but after a jump back.
    int spawnSoldierCount = 0;
    float soldierSpawnInterval = 0;  ///< Seconds.
    // Not read: he neither blinks nor halts on a timer.
    std::vector<Ref<Renderer>> blinkRenderers;
    float stopTime = 0;

private:
    void BindClipEvents(EnemyAnimatorController& clips) override;
    void SurviveSpear(SpearTipController& spear) override;
    /// Behind his shields the spear strikes them.
    AudioType BounceSound() const override;
    void ContactBlow(SkillType skillType, const Transform* origin) override;
    void Die(bool burnParticle) override;
    void GameEnd() override;

    Sequence Drill();
    Sequence SummonSoldiers();

    void RaiseShields();
    void LowerShields();
    TweenId ShieldSlideId() const { return {"ShieldSlide", *this}; }
    void SetContactCollider(HitShape shape);
    HitShape ShapeOfRaisedShields() const;

    void SkillInteractWithShield();
    int FindHitShield(Vec3 hitPosition) const;
    void CrackShield(Vec3 hitPosition);
    /// Throws off a wing in place of that side shield.
    void GetCrackedShield(int place) const;

    Ref<LevelController> map;  ///< Soldiers come from its gates.
    SequenceHandle soldierRun;
    int idleLoopCount = 0;
    bool isVulnurable = true;
    int hitCount = 0;  ///< Side shields cracked in this drill.
};
