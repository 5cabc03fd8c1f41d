#pragma once

#include <vector>

#include "framework/saves/PrefManager.h"
#include "framework/scene/Singleton.h"
#include "framework/types/SkillData.h"
#include "platform/render/Material.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

class HealthUnit;
class Renderer;

/// The defended base: its health, the strikes it takes, its fall and its revival.
class BaseController : public Singleton<BaseController> {
public:
    static constexpr float FullHealth = PrefManager::FullBaseHealth;
    /// For `CollectableHeartRegen`.
    static constexpr int FullRegen = -1;

    /// Below 0 after a strike that did more damage than there was health left.
    float Health() const { return baseHealth; }
    void HealBase(float healAmount);
    void CollectableHeartRegen(int regenValue);
    /// From now on, the record's `value` is the percentage taken off every strike.
    void ShieldSkill(SkillDataPtr skillData) { shieldSkillData = std::move(skillData); }
    void SetBaseMaterial(std::vector<MaterialPtr> mats);

    void OnFirstFrame() override;
    void OnFixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Transform> interactColliderPivot;
    Ref<Transform> healthBar;  ///< Its local X scale shows the share of health left.
    Ref<Renderer> baseGroundRenderer;
    // Not read: the base has no gates in front of it that fall one by one.
    Ref<Transform> frontGatesParent;
    Ref<Transform> rail;
    Vec3 offset;
    int initialGateCount = 0;
    std::vector<Ref<HealthUnit>> frontGates;

private:
    void Arm();
    void BaseInteract(EventMessageType source, float damage);
    void PlaceHeartIfDue();
    void ModeDownRail();
    void StopContacts();
    Sequence Revive();
    void KillNearestEnemies();
    void AimHealthBar();

    float baseHealth = FullHealth;
    SkillDataPtr shieldSkillData = std::make_shared<SkillData>();
    Vec3 healthBarTargetScale{1};
    bool canSpawnHeart = false;
};
