/*
 * Creates enemies, ragdolls, pickups, bows, stones and other play objects by copying templates.
 * Methods that serve several kinds find the row with RowOf, and those that return or use a
 * component fetch it with PartOf; both helpers throw an error that names what is lacking.
 * Instantiate is enough where a position and rotation will do, while CreatePlaced serves copies
 * that need a local position under a parent, or a scale. The tables are filled in the constructor
 * and do not change afterwards.
 */
#include "framework/managers/PrefabManager.h"

#include "enemies/core/EnemyBaseController.h"
#include "enemies/core/RagdollEnemy.h"
#include "enemies/mole/DynamiteController.h"
#include "enemies/wizard/Stone.h"
#include "enemies/wizard/StoneParts.h"
#include "flow/map/MapMarkers.h"
#include "flow/pickups/CollectableItem.h"
#include "framework/managers/AssetReaders.h"
#include "platform/core/Errors.h"
#include "platform/core/TypeName.h"
#include "platform/scene/Scene.h"
#include "skills/arrowrain/FeverSpear.h"

namespace {

EnemyData ReadEnemy(const JsonNode& node) {
    return {ReadEnum<EnemyType>(node["enemyType"]), ReadTemplate(node["enemyPrefab"]),
            ReadTemplate(node["enemyRagdollPrefab"])};
}

/// A kind without a row of its own is made from the two templates that its registration names after it:
/// "<kind>" and "<kind> Ragdoll".
std::vector<EnemyData> WithEveryKind(std::vector<EnemyData> rows) {
    for (const EnemyType kind : Varnook::EnumExt::Values<EnemyType>()) {
        // Rows from the asset take precedence, so this loop just fills the gaps. Without it, RowOf
        // would throw for a kind that the asset leaves out.
        if (std::ranges::count(rows, kind, &EnemyData::enemyType) > 0) continue;
        const std::string name = Varnook::EnumExt::ToString(kind);
        rows.push_back({kind, {name}, {name + " Ragdoll"}});
    }
    return rows;
}

CollectableItemData ReadCollectable(const JsonNode& node) {
    return {ReadEnum<CollectableItemType>(node["type"]), ReadTemplate(node["itemPrefab"])};
}

ArrowData ReadArrow(const JsonNode& node) {
    return {node["upgradeLevels"].List<int>(), ReadTemplate(node["bowModelPrefab"]),
            ReadMaterials(node["ropeMaterials"])};
}

// The key is a member pointer, so one function serves tables whose key fields have different
// names. If a kind is listed twice, the first row wins. The result refers into the table itself
// and is not a copy.
template <class Row, class Kind>
const Row& RowOf(const std::vector<Row>& rows, Kind Row::*key, Kind kind) {
    const auto row = std::ranges::find(rows, kind, key);
    if (row == rows.end())
        throw AssetError("PrefabManager has no row for " + Varnook::EnumExt::ToString(kind));
    return *row;
}

/// The component that a template's root must carry.
template <class T>
T& PartOf(const SceneObject& copy) {
    const auto part = copy.GetComponent<T>();
    if (!part) throw AssetError("The template " + copy.name + " has no " + TypeName(typeid(T)));
    return *part;
}

/// A copy that `place` has placed before its creation callbacks run.
SceneObject& CreatePlaced(const Template& source, const std::function<void(Transform&)>& place) {
    Ref<SceneObject> copy;
    // Placement has to happen inside this call. If it came after, the creation callbacks could run
    // while the copy still had its template's pose.
    Scene::Current().Wire([&] {
        copy = Instantiate(source);
        place(copy->GetTransform());
    });
    return *copy;
}

// Just the position and rotation of `place` are used; its scale and parent are not passed on.
SceneObject& CreateAt(const Template& source, const Transform& place) {
    return Instantiate(source, {.position = place.Position(), .rotation = place.Rotation()});
}

SceneObject& CreateUnder(const Template& source, const Ref<Transform>& parent, Vec3 localPosition) {
    return CreatePlaced(source, [&](Transform& copy) {
        copy.SetParent(parent, false);
        // Set after the parent, because the position is measured from it.
        copy.SetLocalPosition(localPosition);
    });
}

}  // namespace

PrefabManager::PrefabManager(const JsonNode& asset)
    : enemyDatas(WithEveryKind(ReadEach(asset["enemyDatas"], ReadEnemy))),
      collectableItems(ReadEach(asset["collectableItems"], ReadCollectable)),
      arrowDatas(ReadEach(asset["arrowDatas"], ReadArrow)),
      frontGatePrefab(ReadTemplate(asset["frontGatePrefab"])),
      breakableStonePrefab(ReadTemplate(asset["breakableStonePrefab"])),
      stonePrefab(ReadTemplate(asset["stonePrefab"])),
      feverSpearPrefab(ReadTemplate(asset["feverSpearPrefab"])),
      minionPrefab(ReadTemplate(asset["minionPrefab"])),
      moleDynamite(ReadTemplate(asset["moleDynamite"])),
      shieldWings(ReadEach(asset["shieldWings"], ReadTemplate)) {}

EnemyBaseController& PrefabManager::GetEnemy(EnemyType type, Vec3 pos, Quat rot) const {
    SceneObject& enemy = Instantiate(RowOf(enemyDatas, &EnemyData::enemyType, type).enemyPrefab,
                                     {.position = pos, .rotation = rot});
    enemy.hidden = true;
    return PartOf<EnemyBaseController>(enemy);
}

RagdollEnemy& PrefabManager::GetRagdoll(const EnemyBaseController& enemy,
                                        const RagdollCallback& callback) const {
    // The enemy's own type picks the ragdoll. The other overload serves callers that have just a
    // transform and a type.
    return GetRagdoll(enemy.GetTransform(), enemy.enemyType, callback);
}

RagdollEnemy& PrefabManager::GetRagdoll(const Transform& enemy, EnemyType enemyType,
                                        const RagdollCallback& callback) const {
    const Template& source = RowOf(enemyDatas, &EnemyData::enemyType, enemyType).enemyRagdollPrefab;
    RagdollEnemy& ragdoll = PartOf<RagdollEnemy>(CreatePlaced(source, [&](Transform& copy) {
        // The copy has no parent here, so the enemy's world position and rotation can serve as its
        // local pose. The scale is the enemy's local one, so any scaling by the enemy's parents is
        // not included.
        copy.SetLocalPose(enemy.Position(), enemy.Rotation(), enemy.LocalScale());
    }));
    // By now the ragdoll has its pose, so the callback can build on it.
    if (callback) callback(ragdoll);
    return ragdoll;
}

int PrefabManager::GetExperience(EnemyType enemy) const {
    int experience = 0;
    Templates::Inspect(RowOf(enemyDatas, &EnemyData::enemyType, enemy).enemyPrefab, [&](SceneObject& copy) {
        // The number is copied out within the callback, so nothing refers to the inspected object
        // once the callback ends.
        experience = PartOf<EnemyBaseController>(copy).experienceValue;
    });
    return experience;
}

// `parent` must be set, since its world position is read to place the item.
CollectableItem& PrefabManager::GetCollectableItem(CollectableItemType type,
                                                   const Ref<Transform>& parent) const {
    // Placed before it wakes, because it then leaps up to drop in. It stays unturned, however the point is.
    SceneObject& item = Instantiate(RowOf(collectableItems, &CollectableItemData::type, type).itemPrefab,
                                    {.parent = parent, .position = parent->Position(), .rotation = Quat()});
    return PartOf<CollectableItem>(item);
}

ArrowData PrefabManager::GetArrowData(int rangeUpgradeLevel, const Ref<Transform>& parent) const {
    // The fallback to the last row below needs at least one row.
    if (arrowDatas.empty()) throw AssetError("PrefabManager has no row in arrowDatas");

    // With rows for levels {1, 2} and {3, 4}, level 3 takes the second row, and level 9, which no
    // row lists, falls back to the last. A level in two rows takes the earlier one.
    const auto row = std::ranges::find_if(arrowDatas, [&](const ArrowData& data) {
        return std::ranges::count(data.upgradeLevels, rangeUpgradeLevel) > 0;
    });
    // This is a copy of the row, so setting bowModel below leaves the manager's table as it was.
    ArrowData bow = row != arrowDatas.end() ? *row : arrowDatas.back();
    bow.bowModel = Instantiate(bow.bowModelPrefab, {.parent = parent});
    return bow;
}

SceneObject& PrefabManager::CreateGate(const Ref<Transform>& parent, Vec3 localPos, Quat localRot) const {
    SceneObject& gate = CreateUnder(frontGatePrefab, parent, localPos);
    // CreateUnder sets no rotation, so the turn is applied to the copy that it returns.
    gate.GetTransform().SetLocalRotation(localRot);
    return gate;
}

// The target supplies just the pose: it is neither hidden nor destroyed here, which is left to the
// caller.
void PrefabManager::CreateBreakableStone(const Transform& targetStone, const StoneColorPalette& mats) const {
    PartOf<StoneParts>(CreateAt(breakableStonePrefab, targetStone)).BreakTheStone(mats);
}

void PrefabManager::CreateStone(const Ref<SpecialPoint>& stonePoint) const {
    // The point gives the stone its pose and is then handed to Init. A missing point is passed
    // over quietly, but a template without a Stone still throws.
    if (stonePoint) PartOf<Stone>(CreateAt(stonePrefab, stonePoint->GetTransform())).Init(stonePoint);
}

SceneObject& PrefabManager::GetShieldWing(int index, Vec3 localPos, const Ref<Transform>& parent) const {
    // Indexing a vector does no range check, so it is done here. With 3 wings, 0 to 2 pass, while
    // -1 and 3 throw. std::ssize is signed, which keeps the comparison with an int signed too.
    if (index < 0 || index >= std::ssize(shieldWings)) {
        throw AssetError("PrefabManager has no shield wing " + std::to_string(index));
    }
    return CreateUnder(shieldWings[index], parent, localPos);
}

FeverSpear& PrefabManager::GetFeverSpear(const Ref<Transform>& parent, Vec3 localPos) const {
    return PartOf<FeverSpear>(CreateUnder(feverSpearPrefab, parent, localPos));
}

DynamiteController& PrefabManager::GetDynamite(Vec3 pos, Quat rotation) const {
    return PartOf<DynamiteController>(Instantiate(moleDynamite, {.position = pos, .rotation = rotation}));
}

// Returns the bare object without looking for a component, so a template that lacks one is not
// reported here.
SceneObject& PrefabManager::GetMinion() const {
    return Instantiate(minionPrefab);
}
