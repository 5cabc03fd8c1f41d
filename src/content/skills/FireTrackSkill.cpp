#include "content/Readers.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/physics/Collider.h"
#include "skills/fire/FireArrow.h"
#include "skills/fire/FireField.h"

using namespace ParticleColors;
using namespace ParticleKit;

namespace {

constexpr char PatchTemplate[] = "Fire patch";
/// From a patch's origin down to just above the road.
constexpr Vec3 ToGround{0, -0.24f, 0};
/// Units of a patch's side: smaller, none is seen; larger, one covers the field.
constexpr double SmallestPatch = 0.1;
constexpr double LargestPatch = 10;
/// Units of track between two patches. Closer, a throw would leave a patch each frame.
constexpr double ClosestPatches = 0.2;
/// Seconds that a patch takes to die down.
constexpr double LongestFade = 10;

/// Glowing ground. It is renewed at a rate, as the flames are, so that it dies down with them.
void AddEmbers(SceneObject& bed, Vec3 spread) {
    auto& embers = AddMark(bed, ParticleShape::Glow, {.size = 2.3f, .seconds = 0.8f});
    embers.emission.rateOverTime = 6;
    embers.motion.box = spread * Vec3(0.2f, 0, 1);
    embers.look.colorOverLife = {Orange, Color::Hex(0xA8480F), Scorch.WithAlpha(1), Scorch};
    embers.look.alphaOverLife = {{0, 0.9f}, {0.6f, 0.9f}, {1, 0}};
}

void BuildPatch(SceneObject& root) {
    const JsonNode tuning = SkillKit::Tuning(SkillType::Fire);
    const Vec3 size = Readers::Vector(tuning["patchSize"], SmallestPatch, LargestPatch);
    root.AddComponent<BoxCollider>(size).isTrigger = true;
    root.AddComponent<FireField>().fireDeactiveTime =
        tuning["fireDeactiveTime"].Within(0, LongestFade).Float();

    SceneObject& bed = root.AddChild("Flames", ToGround);
    const Vec3 spread = size * Vec3(0.4f, 0, 0.5f);
    AddEmbers(bed, spread);
    auto& flames = AddFlames(bed, {.rate = 23, .size = 0.9f, .radius = 0, .height = 0.9f, .seconds = 0.6f});
    flames.emission.burst = 6;
    flames.motion.box = spread;
    AddFlames(bed, {.rate = 11,
                    .size = 0.55f,
                    .radius = 0,
                    .height = 0.5f,
                    .seconds = 0.45f,
                    .colors = {Cream, Yellow, Gold}})
        .motion.box = spread * Vec3(0.5f, 0, 1);
    AddRising(bed, ParticleShape::Twinkle,
              {.rate = 3, .size = 0.3f, .radius = 0.6f, .height = 2.2f, .colors = {Yellow}});
}

void BuildSkill(SceneObject& root) {
    SceneObject& trail = root.AddChild("Trail", {0, 0, 0.6f});
    AddFlames(trail, {.rate = 30, .size = 0.85f, .radius = 0.2f, .height = 0.8f, .seconds = 0.4f})
        .emission.rateOverDistance = 3;

    auto& skill = root.AddComponent<FireArrow>();
    skill.fireParticle = {PatchTemplate};
    skill.trail = trail;
    skill.particlePerUnit = SkillKit::Tuning(SkillType::Fire)["particlePerUnit"]
                                .Within(ClosestPatches, Readers::FieldLength)
                                .Float();
    root.SetActive(false);
}

}  // namespace

void RegisterFireTrack() {
    SkillKit::Register(SkillType::Fire, BuildSkill, {"particlePerUnit", "fireDeactiveTime", "patchSize"});
    Templates::Register(PatchTemplate, BuildPatch);
}
