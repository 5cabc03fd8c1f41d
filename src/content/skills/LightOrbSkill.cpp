/*
 * Registers the Orb skill and the template of the orb that its controller refers to by name. The
 * controller gets a ring: an anchor at the tuned centre, a placer and a radius. An orb is an unlit
 * ball with a glow, a spinning burst and a fading tail, and a trigger sphere sized from the same
 * skill's tuning.
 */
#include "content/Readers.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "skills/orb/Orb.h"
#include "skills/orb/OrbController.h"

using namespace ParticleColors;

namespace {

constexpr char OrbTemplate[] = "Light orb";
/// Units from the launcher: farther, the ring leaves the field.
constexpr double WidestRing = 10;

void BuildOrb(SceneObject& root) {
    // Built for the first orb and shared by later ones; the material below is made anew for each.
    static const MeshPtr mesh = Shapes::Sphere(0.27f, 10, 6).Paint(Yellow, White).ToMesh();
    const MaterialPtr light = Material::Create("Light orb");
    // Without lighting the ball keeps its full colours in shade, as a source of light should.
    light->unlit = true;
    root.AddComponent<MeshRenderer>(mesh, light);
    ParticleKit::AddSteady(root, ParticleShape::Glow, 1.6f, Yellow);
    ParticleKit::AddSteady(root, ParticleShape::Burst, 1.1f, Orange).look.spin = 120;

    auto& tail = root.AddComponent<TrailRenderer>();
    tail.time = 0.35f;
    tail.startWidth = 0.45f;
    tail.endWidth = 0.04f;
    tail.startColor = Yellow.WithAlpha(0.85f);
    tail.endColor = Orange.WithAlpha(0);

    // The tuned radius is separate from the ball's 0.27, so changing the reach leaves the look as
    // it is.
    root.AddComponent<SphereCollider>(SkillKit::Tuning(SkillType::Orb)["hitRadius"]
                                          .Within(SkillKit::SmallestReach, SkillKit::LargestReach)
                                          .Float())
        .isTrigger = true;
    root.AddComponent<Orb>();
}

void BuildController(SceneObject& root) {
    const JsonNode tuning = SkillKit::Tuning(SkillType::Orb);
    auto& skill = root.AddComponent<OrbController>();
    skill.orbPrefab = {OrbTemplate};
    // Each coordinate is bounded to between -10 and 10 and is local to the controller, as the
    // anchor is its child.
    const Vec3 center = Readers::Vector(tuning["ringCenter"], -WidestRing, WidestRing);
    skill.anchor = root.AddChild("Anchor", center).GetTransform();
    skill.placer = root.AddChild("Placer").GetTransform();
    skill.radius = tuning["radius"].Within(SkillKit::SmallestReach, WidestRing).Float();
}

}  // namespace

void RegisterLightOrb() {
    // The list covers both builders: the controller reads the first two keys, and the orb reads
    // hitRadius.
    SkillKit::Register(SkillType::Orb, BuildController, {"radius", "ringCenter", "hitRadius"});
    Templates::Register(OrbTemplate, BuildOrb);
}
