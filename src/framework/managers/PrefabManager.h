#pragma once

#include "framework/managers/ScriptableBase.h"
#include "framework/types/ArrowData.h"
#include "framework/types/ColorSet.h"
#include "framework/types/EnemyType.h"

class CollectableItem;
class DynamiteController;
class EnemyBaseController;
class FeverSpear;
class JsonNode;
class RagdollEnemy;
class SpecialPoint;

struct EnemyData {
    EnemyType enemyType = EnemyType::ChibiEnemy;
    Template enemyPrefab;
    Template enemyRagdollPrefab;
};

struct CollectableItemData {
    CollectableItemType type = CollectableItemType::Heart;
    Template itemPrefab;
};

/// The object factory: creates what comes and goes during play. The scene owns all it creates. Every kind of
/// enemy has a row: one that the asset leaves out is made from the templates named after the kind. A missing
/// row or template is an `AssetError` that names it.
class PrefabManager : public ScriptableBase {
public:
    using RagdollCallback = std::function<void(RagdollEnemy& ragdoll)>;

    explicit PrefabManager(const JsonNode& asset);

    /// The caller runs the enemy's `Init`.
    EnemyBaseController& GetEnemy(EnemyType type, Vec3 pos, Quat rot) const;
    /// Placed, turned and scaled as the enemy is. It is also handed to `callback`, if there is one.
    RagdollEnemy& GetRagdoll(const EnemyBaseController& enemy, const RagdollCallback& callback = {}) const;
    RagdollEnemy& GetRagdoll(const Transform& enemy, EnemyType enemyType,
                             const RagdollCallback& callback = {}) const;
    /// Read from the kind's template.
    int GetExperience(EnemyType enemy) const;

    CollectableItem& GetCollectableItem(CollectableItemType type, const Ref<Transform>& parent) const;
    /// The row for that level, or else the last, with a new copy of its bow in `bowModel`.
    ArrowData GetArrowData(int rangeUpgradeLevel, const Ref<Transform>& parent) const;
    SceneObject& CreateGate(const Ref<Transform>& parent, Vec3 localPos, Quat localRot) const;

    void CreateBreakableStone(const Transform& targetStone, const StoneColorPalette& mats) const;
    /// Creates nothing without a point.
    void CreateStone(const Ref<SpecialPoint>& stonePoint) const;
    SceneObject& GetShieldWing(int index, Vec3 localPos, const Ref<Transform>& parent) const;
    DynamiteController& GetDynamite(Vec3 pos, Quat rotation) const;

    FeverSpear& GetFeverSpear(const Ref<Transform>& parent, Vec3 localPos) const;
    SceneObject& GetMinion() const;

private:
    std::vector<EnemyData> enemyDatas;
    std::vector<CollectableItemData> collectableItems;
    std::vector<ArrowData> arrowDatas;
    Template frontGatePrefab;
    Template breakableStonePrefab;
    Template stonePrefab;
    Template feverSpearPrefab;
    Template minionPrefab;
    Template moleDynamite;
    std::vector<Template> shieldWings;
};
