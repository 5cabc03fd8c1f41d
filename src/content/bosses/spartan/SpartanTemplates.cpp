/*
 * Registers templates for the shield-bearing boss and for his two loose wing shields. When a boss
 * is built, his controller is added first, the common enemy wiring yields his rig, and the shields
 * are hung on a bone of that rig; hit shapes, health bar and tuned numbers follow. A ShieldPlace
 * value picks a shield's mesh, its open position and its entry in the controller, so these tables
 * must stay in step.
 */
#include "content/bosses/spartan/SpartanTemplates.h"

#include "content/bosses/spartan/ShieldModels.h"
#include "content/bosses/spartan/SpartanFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/spartan/SpartanBossController.h"
#include "framework/managers/AssetReaders.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace EnemyLimits;
using enum SpartanBossController::ShieldPlace;
using enum SpartanBossController::HitShape;

constexpr EnemyType Kind = EnemyType::SpartanBoss;
constexpr float HealthBarHeight = 4.1f;
constexpr float WingOpenX = 1.1f;
constexpr float WingSetBack = 0.16f;
constexpr float WallHeight = 3;

// The meshes are built on the first call and shared by later ones. They are indexed by place, so
// their order must follow the values of ShieldPlace; a place out of range makes at() throw.
MeshRenderer& ShowShield(SceneObject& object, int place) {
    // Turned to face −Z, as their holder is.
    static const std::array<MeshPtr, ShieldCount> meshes{
        ShieldModels::Round().Turn({0, 180, 0}).ToMesh(), ShieldModels::Wing().Turn({0, 180, 0}).ToMesh(),
        ShieldModels::Wing().Mirrored().Turn({0, 180, 0}).ToMesh()};
    return object.AddComponent<MeshRenderer>(meshes.at(place), Material::Create("Shield"));
}

/// The holder is turned round, so that in a drill its axes are the world's and a wing falls off unspun.
void AddShields(SpartanBossController& spartan, const Rig& rig) {
    SceneObject& holder = rig.Attach(SpartanFigure::ShieldBone, "Shields", SpartanFigure::ShieldCenter);
    holder.GetTransform().SetLocalEulerAngles({SpartanFigure::ShieldLean, 180, 0});
    // Local X runs against the model's, because the holder is turned by 180 degrees: the first
    // side opens at -1.1 here and so stands at +1.1 on the model, the side on which its hit shape
    // reaches farther.
    constexpr std::array<float, ShieldCount> OpenX{0, -WingOpenX, WingOpenX};
    for (const int place : {Middle, FirstSide, SecondSide}) {
        const bool isWing = place != Middle;
        // The holder's half turn also makes positive Z point back towards him, so the wings lie
        // behind the middle shield.
        SceneObject& shield = holder.AddChild("Shield", {0, 0, isWing ? WingSetBack : 0});
        shield.SetActive(!isWing);
        spartan.effectableRenderers.push_back({ShowShield(shield, place)});
        spartan.shields[place] = {.shieldGO = shield, .crackable = isWing, .positions = {0, OpenX[place]}};
    }
}

/// A disabled hit shape that reaches from `left` to `right` of him, and from his back to his shields.
Collider& AddWall(SceneObject& root, float left, float right) {
    const Bounds wall{{-left, 0, -ShieldModels::Radius}, {right, WallHeight, SpartanFigure::ShieldCenter.z}};
    auto& collider = root.AddComponent<BoxCollider>(wall.Size(), wall.Center());
    collider.SetEnabled(false);
    return collider;
}

void AddHitShapes(SpartanBossController& spartan) {
    constexpr float Bare = ShieldModels::Radius;
    constexpr float Winged = WingOpenX + ShieldModels::WingReach;
    SceneObject& root = spartan.Object();
    // Walking uses the collider he already has, so myCollider must be set by now.
    spartan.contactColliders[Walking] = spartan.myCollider;
    spartan.contactColliders[AllShields] = AddWall(root, Winged, Winged);
    spartan.contactColliders[FirstSideLeft] = AddWall(root, Bare, Winged);
    spartan.contactColliders[SecondSideLeft] = AddWall(root, Winged, Bare);
    spartan.contactColliders[NoSideLeft] = AddWall(root, Bare, Bare);
}

void BuildSpartan(SceneObject& root, const Figure& figure) {
    auto& spartan = root.AddComponent<SpartanBossController>();
    // The names listed are the keys read further down, so the two must change together.
    AddShields(spartan, WireEnemy(spartan, Kind, figure,
                                  {"spawnEnemyType", "skillDefaultCooldown", "spawnSoldierCount",
                                   "soldierSpawnInterval"})
                            .rig);
    AddHitShapes(spartan);
    AddHealthBar(spartan, HealthBarHeight);

    const JsonNode tuning = EnemyTuning(Kind);
    spartan.spawnEnemyType = ReadEnum<EnemyType>(tuning["spawnEnemyType"]);
    spartan.spawnSoldierCount = tuning["spawnSoldierCount"].Within(0, MostAtOnce).Int();
    spartan.soldierSpawnInterval = tuning["soldierSpawnInterval"].Within(ShortestWait, LongestWait).Float();
    spartan.skillDefaultCooldown = tuning["skillDefaultCooldown"].Within(ShortestWait, LongestWait).Float();
    // Equal is refused too: 0.6 fails and 0.7 passes.
    if (spartan.skillDefaultCooldown <= SpartanFigure::StowSeconds)
        tuning["skillDefaultCooldown"].Fail("must outlast the clip in which he puts his shields away");
}

}  // namespace

void RegisterSpartanBoss() {
    RegisterEnemy(Kind, SpartanFigure::Design, BuildSpartan);
    Templates::Register("ShieldWing 1", [](SceneObject& root) { ShowShield(root, FirstSide); });
    Templates::Register("ShieldWing 2", [](SceneObject& root) { ShowShield(root, SecondSide); });
}
