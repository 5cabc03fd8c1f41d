#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/StandingSkills.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/storage/Assets.h"
#include "skills/orb/Orb.h"
#include "skills/orb/OrbController.h"

using namespace ParticleColors;

namespace {

constexpr char OrbTemplate[] = "Light orb";

JsonNode Tuning() {
    return Assets::Load("Skills/Orb");
}

void BuildOrb(SceneObject& root) {
    static const MeshPtr mesh = Shapes::Sphere(0.27f, 10, 6).Paint(Yellow, White).ToMesh();
    const MaterialPtr light = Material::Create("Light orb");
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

    root.AddComponent<SphereCollider>(Tuning()["hitRadius"].Float()).isTrigger = true;
    root.AddComponent<Orb>();
}

void BuildController(SceneObject& root) {
    auto& skill = root.AddComponent<OrbController>();
    skill.skillType = SkillType::Orb;
    skill.orbPrefab = {OrbTemplate};
    skill.anchor = root.AddChild("Anchor", Tuning()["ringCenter"].AsVec3()).GetTransform();
    skill.placer = root.AddChild("Placer").GetTransform();
    skill.radius = Tuning()["radius"].Float();
}

}  // namespace

void RegisterLightOrb() {
    Templates::Register("Skill Orb", BuildController);
    Templates::Register(OrbTemplate, BuildOrb);
}
