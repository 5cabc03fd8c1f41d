#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/render/effects/TrailRenderer.h"
#include "skills/lightning/ElectricSpikeSkill.h"

using namespace ParticleColors;
using namespace ParticleKit;

namespace {

/// World units after which the bolt's picture repeats.
constexpr float BoltPeriod = 3.6f;
/// Seconds between two strikes of a chain.
constexpr double LongestDelay = 2;
/// Units that the bolt moves a frame: shorter, it never reaches an enemy that walks away from it.
constexpr double ShortestStep = 0.05;
constexpr double LongestStep = 20;

/// The bolt's middle across its band, in 0..1, at a share of one period.
float ZigZag(float along) {
    static constexpr Vec2 Corners[] = {{0, 0.5f},      {0.08f, 0.72f}, {0.22f, 0.3f},  {0.36f, 0.62f},
                                       {0.46f, 0.4f},  {0.62f, 0.74f}, {0.78f, 0.26f}, {0.88f, 0.58f},
                                       {0.95f, 0.38f}, {1, 0.5f}};
    const Vec2* next =
        std::find_if(Corners + 1, std::end(Corners) - 1, [along](Vec2 corner) { return corner.x >= along; });
    const Vec2 last = next[-1];
    return Lerp(last.y, next->y, InverseLerp(last.x, next->x, along));
}

/// White at the core, then yellow, in a blue glow that shows on sand and on snow.
Color BoltColor(Vec2 uv) {
    const float off = std::abs(uv.y - ZigZag(uv.x));
    const Color core = Lerp(White, Yellow, InverseLerp(0.03f, 0.07f, off));
    return Lerp(core, Blue, InverseLerp(0.11f, 0.14f, off)).WithAlpha(InverseLerp(0.26f, 0.15f, off));
}

TrailRenderer& AddArc(SceneObject& root) {
    static const TexturePtr picture = Texture::FromFunction(192, 64, BoltColor, {.repeats = true});
    const MaterialPtr bolt = Material::Create("Lightning");
    bolt->mainMap = {.texture = picture, .scale = {1 / BoltPeriod, 1}};

    auto& arc = root.AddComponent<TrailRenderer>();
    arc.SetMaterial(bolt);
    arc.texturing = RibbonTexturing::Tile;
    arc.time = 1.1f;
    arc.startWidth = 1.5f;
    arc.endWidth = 1.2f;
    return arc;
}

/// A crackling ball.
void AddSpike(SceneObject& root) {
    constexpr float CrackleSeconds = 0.11f;
    AddFlash(root, ParticleShape::Glow, {.size = 1.7f, .color = Blue, .seconds = 3 * CrackleSeconds})
        .emission.burstInterval = CrackleSeconds;
    auto& bolts =
        AddSparks(root, {.count = 2, .size = 0.5f, .reach = 0.6f, .seconds = 0.24f, .colors = {Yellow}},
                  ParticleShape::Bolt);
    bolts.look.aspect = 1.6f;
    bolts.emission.burstInterval = CrackleSeconds;
    AddFlash(root, ParticleShape::Twinkle, {.size = 1, .color = Cream, .seconds = 2 * CrackleSeconds})
        .emission.burstInterval = CrackleSeconds;
}

void BuildSkill(SceneObject& root) {
    const JsonNode tuning = SkillKit::Tuning(SkillType::Lightning);
    auto& skill = root.AddComponent<ElectricSpikeSkill>();
    skill.delayBetweenTargets = tuning["delayBetweenTargets"].Within(0, LongestDelay).Float();
    skill.distanceThresHold =
        tuning["distanceThresHold"].Within(SkillKit::SmallestReach, SkillKit::LargestReach).Float();
    skill.lerpAmount = tuning["lerpAmount"].Within(ShortestStep, LongestStep).Float();
    skill.arc = AddArc(root);
    AddSpike(root);
    root.SetActive(false);
}

}  // namespace

void RegisterLightning() {
    SkillKit::Register(SkillType::Lightning, BuildSkill,
                       {"delayBetweenTargets", "distanceThresHold", "lerpAmount"});
}
