/*
 * Assembles the mole with its mound, smoke and held stick, and separately the dynamite prefab. The
 * stick in the hand and the thrown one are different objects that share a mesh: the figure's clips
 * show and hide the first, and the second carries the collider and the damage. Both builders read
 * the mole's tuning, and MoleController receives references to the parts it works with.
 */
#include "content/bosses/mole/MoleTemplates.h"

#include "content/Readers.h"
#include "content/bosses/mole/MoleFigure.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/EnemyTemplate.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "enemies/mole/DynamiteController.h"
#include "enemies/mole/MoleController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

using namespace EnemyLimits;

constexpr EnemyType Kind = EnemyType::MoleBoss;
constexpr float HealthBarHeight = 3.7f;
constexpr Vec3 ReleasePoint{0.4f, 1.3f, 1.1f};
/// Far taller than the stick, so that the spear cannot pass over it.
constexpr Bounds StickHitBox{{-0.55f, -0.2f, -0.3f}, {0.55f, 1.1f, 0.3f}};

void ShowDynamite(SceneObject& object) {
    // Built on the first call and shared by the held stick and all thrown ones.
    static const MeshPtr mesh = MoleFigure::Dynamite().ToMesh();
    object.AddComponent<MeshRenderer>(mesh, Material::Create("Dynamite"));
}

void BuildDynamite(SceneObject& root) {
    // The bundle is modelled along Y, and the turn lays it along X. Only this child is turned, so
    // the hit box on the root stays upright.
    SceneObject& stick = root.AddChild("Stick", {0, 0.1f, 0});
    stick.GetTransform().SetLocalEulerAngles({0, 0, 90});
    ShowDynamite(stick);
    // The fuse is a child of the stick and turns with it. Its tip at (0.12, 0.8) lands at (-0.8,
    // 0.12) from the stick's centre, and the flames stay on it as the stick rolls.
    ParticleKit::AddFlames(stick.AddChild("Fuse", MoleFigure::FuseTip),
                           {.rate = 10, .size = 0.45f, .radius = 0.05f, .height = 0.3f, .seconds = 0.22f})
        .emission.rateOverDistance = 4;
    root.AddComponent<BoxCollider>(StickHitBox.Size(), StickHitBox.Center());

    auto& dynamite = root.AddComponent<DynamiteController>();
    dynamite.baseDamage = EnemyTuning(Kind)["dynamiteDamage"].Within(0, MostDamage).Float();
    dynamite.mesh = stick.GetTransform();
}

/// What the mound kicks up wherever it goes.
ParticleSystem& AddMoundSmoke(SceneObject& root) {
    // The rate over time is zero and the distance rate below does all the work, so a mound at rest
    // gives no smoke.
    ParticleSystem& smoke = ParticleKit::AddSmoke(root.AddChild("Earth", {0, 0.2f, -0.6f}),
                                                  {.rate = 0,
                                                   .size = 0.6f,
                                                   .radius = 0.7f,
                                                   .height = 0.6f,
                                                   .seconds = 0.8f,
                                                   .colors = {ParticleColors::Earth, ParticleColors::Dust}});
    smoke.emission.rateOverDistance = 10;
    return smoke;
}

/// Closed, and heaving.
SkinnedMeshRenderer& AddMound(SceneObject& root) {
    static const MeshPtr mesh = MoleFigure::Mound().ToMesh();
    // The mound narrows slightly as it rises and widens as it sinks, which reads as heaving earth.
    static const auto heave =
        AnimationSet::Create({{"Heave", AnimationClip::Loop(0.45f).Pulse("", {-0.015f, 0.07f, -0.015f})}});
    SceneObject& mound = root.AddChild("Mound");
    mound.AddComponent<Animator>(heave);
    auto& renderer = mound.AddComponent<SkinnedMeshRenderer>(mesh, Material::Create("Mound"));
    // Full weight closes the mound into a heap; zero would show the open ring.
    renderer.SetBlendShapeWeight(0, 100);
    return renderer;
}

void BuildMole(SceneObject& root, const Figure& figure) {
    const JsonNode tuning = EnemyTuning(Kind);
    auto& mole = root.AddComponent<MoleController>();
    // "dynamiteDamage" belongs in this list although BuildDynamite is what reads it.
    const EnemyParts parts = WireEnemy(
        mole, Kind, figure, {"skillCooldownRange", "throwObjectCount", "idleLoopCount", "dynamiteDamage"});
    AddHealthBar(mole, HealthBarHeight);
    // The name must match the one in the figure's clips, or they could not hide the stick. It
    // hangs on the arm bone and so follows the throw.
    ShowDynamite(parts.rig.Attach("ArmR", "HeldStick", MoleFigure::Grip()));

    mole.mesh = parts.rig.Object();
    mole.smokeParticle = AddMoundSmoke(root);
    mole.groundBulge = AddMound(root);
    // Not in the hand: the stick takes this rotation, and must lie level to roll.
    mole.dynamitePlaceholder = root.AddChild("DynamitePlaceholder", ReleasePoint).GetTransform();
    mole.skillCooldownRange = Readers::Range(tuning["skillCooldownRange"], ShortestWait, LongestWait);
    // Both counts start at 1, so the tuning cannot ask for a round without a throw or an idle
    // without a loop.
    mole.throwObjectCount = tuning["throwObjectCount"].Within(1, MostLoops).Int();
    mole.idleLoopCount = tuning["idleLoopCount"].Within(1, MostLoops).Int();
}

}  // namespace

void RegisterMoleBoss() {
    RegisterEnemy(Kind, MoleFigure::Design, BuildMole);
    Templates::Register("Dynamite", BuildDynamite);
}
