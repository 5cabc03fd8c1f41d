/*
 * Builds the mace skill around one number, the reach read from the tuning file. It places the
 * marker points at that distance, scales the model and the effects by it, and gives it to the
 * trigger as radius, so that what is seen and what hits stay in step. The model is a single mesh
 * that morphs from shut to open.
 */
#include "content/figures/Palette.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "skills/mace/MaceControl.h"

using namespace ParticleColors;
using namespace ParticleKit;

namespace {

/// Spikes around the mace's waist, whose ends mark its reach.
constexpr int Blades = 8;
/// The open ball is this share of the reach, and is flattened to clear the road.
constexpr float BallShare = 0.52f;
constexpr Vec3 Flattening{1, 0.85f, 1};

/// A mace with a reach of 1 when `open` is 1. Shut, at 0, it is a small ball with its spikes drawn in.
Model Mace(float open) {
    // Both ends of the morph come from this function, so `open` may change sizes and places but
    // not the number or order of the parts and their sides, or the vertices would no longer match.
    const float ball = Lerp(0.2f, BallShare, open);
    const auto spike = [&](float degreesFromUp, float length) {
        const float width = Lerp(0.05f, 0.16f, open);
        return Model{Shapes::Cone(width, Lerp(0.02f, length, open), 5).Paint(Palette::Steel, Palette::White),
                     Shapes::Cylinder(width * 1.15f, 0.09f, 6).Paint(Palette::Iron)}
            .At(Axis::Up * (ball * 0.96f))
            .Turn({degreesFromUp, 0, 0});
    };
    // A waist spike starts at 0.52 * 0.96, about 0.5, and is 0.48 long when open, so its tip lies
    // at 0.98, just within the reach of 1. The gold band's 0.93 and 0.38 put it on the ball's
    // surface.
    return Model{
        Shapes::Sphere(ball, 12, 7).Paint(Palette::Ink, Palette::DarkIron),
        Shapes::Torus(ball * 0.93f, ball * 0.1f, 12, 4).At(Axis::Up * (ball * 0.38f)).Paint(Palette::Gold),
        spike(88, 1 - BallShare).Ring(Blades), spike(44, 0.36f).Ring(5), spike(0, 0.36f)}
        .Scale(Flattening);
}

void AddModel(SceneObject& root, float reach) {
    // The mesh is shared by all builds, so it has a reach of 1 and the model's scale brings in the
    // real one.
    static const MeshPtr mesh = Mace(0).Morph(0, Mace(1)).ToMesh();
    const MaterialPtr steel = Material::Create("Mace");
    steel->glossiness = 0.8f;
    steel->metallic = 0.4f;
    SceneObject& model = root.AddChild("Model");
    model.GetTransform().SetLocalScale(Vec3(reach));
    model.AddComponent<SkinnedMeshRenderer>(mesh, steel);
}

/// A clang as it opens, and a streak as wide as its sweep.
void AddEffects(SceneObject& root, float reach) {
    SceneObject& effects = root.AddChild("Effects", {0, -0.3f, 0});
    AddRing(effects, {.size = 3 * reach, .color = White, .seconds = 0.35f});
    auto& sparks = AddSparks(
        effects, {.count = 9, .size = 0.4f, .reach = 1.5f * reach, .seconds = 0.4f, .colors = {White, Gold}});
    // Sparks stay where they burst while the mace moves on.
    sparks.motion.worldSpace = true;

    auto& streak = effects.AddComponent<TrailRenderer>();
    streak.facing = RibbonFacing::Flat;
    streak.time = 0.18f;
    streak.startWidth = 1.7f * reach;
    streak.endWidth = 0.6f * reach;
    streak.startColor = White.WithAlpha(0.6f);
    streak.endColor = Stone.WithAlpha(0);
}

void BuildSkill(SceneObject& root) {
    const float reach = SkillKit::Tuning(SkillType::MaceHead)["hitRadius"]
                            .Within(SkillKit::SmallestReach, SkillKit::LargestReach)
                            .Float();
    // One marker for each waist spike, 45 degrees apart, starting straight ahead. They hang from
    // the root, not from the scaled model, so they are multiplied by the reach here.
    for (int blade = 0; blade < Blades; ++blade)
        root.AddChild("Point", AngleAxis(360.f * blade / Blades, Axis::Up) * Axis::Forward * reach);
    AddModel(root, reach);
    AddEffects(root, reach);

    auto& trigger = root.AddComponent<SphereCollider>(reach);
    trigger.isTrigger = trigger.isSwept = true;
    // Starts off, so the mace touches nothing until its trigger is enabled.
    trigger.SetEnabled(false);
    root.AddComponent<MaceControl>();
    root.SetActive(false);
}

}  // namespace

void RegisterSteelMace() {
    SkillKit::Register(SkillType::MaceHead, BuildSkill, {"hitRadius"});
}
