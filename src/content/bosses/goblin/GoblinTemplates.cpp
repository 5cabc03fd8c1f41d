/*
 * Builds the goblin boss and the barrel prefabs behind his attack, then registers them by name.
 * The king refers to "Barrel", which in turn refers to "ShatteredBarrel" and "GoblinUnit", so the
 * strings set in the build functions have to match the registered names. Both barrel prefabs take
 * their numbers from the "barrel" node of the boss's own tuning, each with its limits applied as
 * it is read.
 */
#include "content/bosses/goblin/GoblinTemplates.h"

#include "content/Readers.h"
#include "content/bosses/goblin/BarrelModel.h"
#include "content/bosses/goblin/GoblinKingFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "enemies/goblin/Barrel.h"
#include "enemies/goblin/GoblinBoss.h"
#include "enemies/goblin/ShatteredBarrel.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::GoblinBoss;
constexpr float HealthBarHeight = 4.3f;
/// Seconds of a barrel's roll: shorter, it would cross the field in a blink.
constexpr double ShortestRoll = 0.5;
/// Tens of degrees a second, either way: faster, a barrel is a blur.
constexpr double FastestSpin = 100;

JsonNode BarrelTuning() {
    return EnemyTuning(Kind)["barrel"];
}

void BuildKing(SceneObject& root, const Figure& figure) {
    auto& king = root.AddComponent<GoblinBoss>();
    // The listed keys are the ones read in this file, "attackRate" just below and "barrel" through
    // BarrelTuning. Keep the two in step.
    WireEnemy(king, Kind, figure, {"attackRate", "barrel"});
    AddHealthBar(king, HealthBarHeight);
    king.attackRate = EnemyTuning(Kind)["attackRate"].Within(ShortestWait, LongestWait).Float();
    king.barrelPrefab = {"Barrel"};
}

void BuildBarrel(SceneObject& root) {
    static const MeshPtr mesh = BarrelModel::Whole().ToMesh();
    SceneObject& body = root.AddChild("Body");
    // The quarter turn lays the barrel along X. It is made on the child, so the root keeps its own
    // axes and the box added to it can have its long side on X.
    body.GetTransform().SetLocalEulerAngles({0, 0, 90});
    body.AddComponent<MeshRenderer>(mesh, Material::Create("Barrel"));
    root.AddComponent<BoxCollider>(2.f *
                                   Vec3(BarrelModel::HalfLength, BarrelModel::Radius, BarrelModel::Radius));

    // "explosionForce" is listed though it is not read here: BuildShatteredBarrel takes it from
    // the same node.
    const JsonNode tuning =
        BarrelTuning().Only({"goblinAmount", "baseDamage", "startZPos", "startYAmount", "rollDistanceZ",
                             "rollDoTime", "rotateSpeed", "mapClamp", "explosionForce"});
    auto& barrel = root.AddComponent<Barrel>();
    barrel.model = body.GetTransform();
    barrel.shatteredBarrelPrefab = {"ShatteredBarrel"};
    barrel.goblinPrefab = {"GoblinUnit"};
    barrel.goblinAmount = tuning["goblinAmount"].Within(0, MostAtOnce).Int();
    barrel.baseDamage = tuning["baseDamage"].Within(0, MostDamage).Float();
    barrel.startZPos = tuning["startZPos"].Within(0, Readers::FieldLength).Float();
    barrel.startYAmount = tuning["startYAmount"].Within(0, Readers::HighestStart).Float();
    barrel.rollDistanceZ = tuning["rollDistanceZ"].Within(0, Readers::FieldLength).Float();
    barrel.rollDoTime = tuning["rollDoTime"].Within(ShortestRoll, LongestWait).Float();
    // In tens of degrees, so the limit of 100 means 1000 degrees a second, nearly three turns.
    barrel.rotateSpeed = tuning["rotateSpeed"].Within(-FastestSpin, FastestSpin).Float();
    barrel.mapClamp = Readers::Range(tuning["mapClamp"], -Readers::FieldHalfWidth, Readers::FieldHalfWidth);
}

void AddPart(ShatteredBarrel& effect, const MeshPtr& mesh, Vec3 position, Quat rotation) {
    SceneObject& part = effect.Object().AddChild("Barrel part", position);
    part.GetTransform().SetLocalRotation(rotation);
    part.layer = Layers::Debris;
    part.AddComponent<MeshRenderer>(mesh, Material::Create("Barrel"));
    // Kinematic, so gravity and pushes leave the part in place until that is switched off.
    part.AddComponent<Rigidbody>().SetKinematic(true);
    effect.shatteredParts.emplace_back(part);
}

void BuildShatteredBarrel(SceneObject& root) {
    static const MeshPtr stave = BarrelModel::Stave().ToMesh();
    static const MeshPtr lid = BarrelModel::Lid().ToMesh();
    auto& effect = root.AddComponent<ShatteredBarrel>();
    effect.explosionForce = BarrelTuning()["explosionForce"].Within(0, StrongestPush).Float();
    for (int i = 0; i < BarrelModel::Staves; ++i) {
        // One turn both places the stave on its circle and faces it outward. With 12 staves,
        // number 3 would stand at 90 degrees.
        const Quat turn = AngleAxis(360.f * i / BarrelModel::Staves, Axis::Up);
        AddPart(effect, stave, turn * Axis::Forward * BarrelModel::EndRadius, turn);
    }
    // The parts are laid out around Y, without the quarter turn that Body gets in BuildBarrel.
    for (const float end : {-1.f, 1.f}) AddPart(effect, lid, Axis::Up * (end * BarrelModel::HalfLength), {});
}

}  // namespace

void RegisterGoblinBoss() {
    RegisterEnemy(Kind, GoblinKingFigure::Design, BuildKing);
    Templates::Register("Barrel", BuildBarrel);
    Templates::Register("ShatteredBarrel", BuildShatteredBarrel);
}
