#include "content/bosses/goblin/GoblinTemplates.h"

#include "content/bosses/goblin/BarrelModel.h"
#include "content/bosses/goblin/GoblinKingFigure.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/goblin/Barrel.h"
#include "enemies/goblin/GoblinBoss.h"
#include "enemies/goblin/ShatteredBarrel.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr EnemyType Kind = EnemyType::GoblinBoss;
constexpr float HealthBarHeight = 4.3f;

JsonNode BarrelTuning() {
    return EnemyTuning(Kind)["barrel"];
}

void BuildKing(SceneObject& root, const Figure& figure) {
    auto& king = root.AddComponent<GoblinBoss>();
    WireEnemy(king, Kind, figure);
    AddHealthBar(king, HealthBarHeight);
    king.attackRate = EnemyTuning(Kind)["attackRate"].Float();
    king.barrelPrefab = {"Barrel"};
}

void BuildBarrel(SceneObject& root) {
    static const MeshPtr mesh = BarrelModel::Whole().ToMesh();
    SceneObject& body = root.AddChild("Body");
    body.GetTransform().SetLocalEulerAngles({0, 0, 90});
    body.AddComponent<MeshRenderer>(mesh, Material::Create("Barrel"));
    root.AddComponent<BoxCollider>(2.f *
                                   Vec3(BarrelModel::HalfLength, BarrelModel::Radius, BarrelModel::Radius));

    const JsonNode tuning = BarrelTuning();
    auto& barrel = root.AddComponent<Barrel>();
    barrel.model = body.GetTransform();
    barrel.shatteredBarrelPrefab = {"ShatteredBarrel"};
    barrel.goblinPrefab = {"GoblinUnit"};
    barrel.goblinAmount = tuning["goblinAmount"].Int();
    barrel.baseDamage = tuning["baseDamage"].Float();
    barrel.startZPos = tuning["startZPos"].Float();
    barrel.startYAmount = tuning["startYAmount"].Float();
    barrel.rollDistanceZ = tuning["rollDistanceZ"].Float();
    barrel.rollDoTime = tuning["rollDoTime"].Float();
    barrel.rotateSpeed = tuning["rotateSpeed"].Float();
    barrel.mapClamp = tuning["mapClamp"].AsVec2();
}

void AddPart(ShatteredBarrel& effect, const MeshPtr& mesh, Vec3 position, Quat rotation) {
    SceneObject& part = effect.Object().AddChild("Barrel part", position);
    part.GetTransform().SetLocalRotation(rotation);
    part.layer = Layers::Debris;
    part.AddComponent<MeshRenderer>(mesh, Material::Create("Barrel"));
    part.AddComponent<Rigidbody>().SetKinematic(true);
    effect.shatteredParts.emplace_back(part);
}

void BuildShatteredBarrel(SceneObject& root) {
    static const MeshPtr stave = BarrelModel::Stave().ToMesh();
    static const MeshPtr lid = BarrelModel::Lid().ToMesh();
    auto& effect = root.AddComponent<ShatteredBarrel>();
    effect.explosionForce = BarrelTuning()["explosionForce"].Float();
    for (int i = 0; i < BarrelModel::Staves; ++i) {
        const Quat turn = AngleAxis(360.f * i / BarrelModel::Staves, Axis::Up);
        AddPart(effect, stave, turn * Axis::Forward * BarrelModel::EndRadius, turn);
    }
    for (const float end : {-1.f, 1.f}) AddPart(effect, lid, Axis::Up * (end * BarrelModel::HalfLength), {});
}

}  // namespace

void RegisterGoblinBoss() {
    RegisterEnemy(Kind, GoblinKingFigure::Design, BuildKing);
    Templates::Register("Barrel", BuildBarrel);
    Templates::Register("ShatteredBarrel", BuildShatteredBarrel);
}
