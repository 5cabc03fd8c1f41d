/*
 * Registers the Freeze skill with two effects that its manager refers to by template name: a blast
 * and a cold smoke. The blast combines ground marks, a ring, flying particles and a crown of ice
 * that animates and removes itself. Sizes are divided by the manager's scale constants, so that
 * they come out as intended once those scales apply. Nothing here reads tuning, and the skill is
 * registered without tuning keys.
 */
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/tween/Tween.h"
#include "skills/freeze/FreezeManager.h"

using namespace ParticleColors;
using namespace ParticleKit;

namespace {

// The names serve both the registration and the manager's fields, which have to match.
constexpr char BlastTemplate[] = "Freezing blast";
constexpr char SmokeTemplate[] = "Cold smoke";

/// In the blast's own units, the radius that freezes.
constexpr float Reach = 1 / FreezeManager::BlastScalePerUnit;
/// From the flying spear to near the road, and still above it in the largest blast.
constexpr Vec3 ToGround{0, -0.33f, 0};

/// A crown of ice that bursts from the ground at the blast's edge, and sinks back.
class IceCrown : public GameComponent {
public:
    void OnCreate() override {
        Tween::ScaleIn(GetTransform(), 0.22f).Eased(Ease::OutBack, 1);
        // Both tweens are started together, so the delay counts from creation: the crown is up at
        // 0.22 s, stands until 0.75 s, and has sunk by 1.1 s. Only then is its object destroyed.
        Tween::Scale(GetTransform(), {1, 0.05f, 1}, 0.35f)
            .Delay(0.75f)
            .Eased(Ease::InBack)
            .OnComplete([this] { Destroy(Object()); });
    }
};

Model CrownModel() {
    // The order of the steps matters: the crystal leans about its own base, is then moved out to
    // 0.8 of the reach, and last is swung around the centre. A height of 1.45 gives a half-width
    // of 0.29, widest about 0.9 up.
    const auto crystal = [](float height, float lean, float around) {
        const float width = height * 0.2f;
        return Shapes::Lathe({{width * 0.6f, 0}, {width, height * 0.62f}, {0, height}}, 5)
            .Faceted()
            .Paint(Blue, White)
            .Turn({lean, 0, around * 2})
            .At(Axis::Forward * (Reach * 0.8f))
            .Turn({0, around, 0});
    };
    // One tall crystal with a smaller one on either side, repeated nine times: 27 crystals, in
    // groups 40 degrees apart.
    return Model{crystal(1.45f, 30, 0), crystal(0.95f, 42, 9), crystal(0.8f, 20, -10)}.Ring(9);
}

void AddCrown(SceneObject& root) {
    static const MeshPtr mesh = CrownModel().ToMesh();
    const MaterialPtr ice = Material::Create("Ice");
    ice->glossiness = 0.9f;
    ice->emission = true;
    ice->emissionColor = Color::Hex(0x1C4A60);
    // Twice as deep as the frost marks, at y = -0.66 against -0.33.
    SceneObject& crown = root.AddChild("Crown", ToGround * 2.f);
    crown.AddComponent<MeshRenderer>(mesh, ice).castsShadows = false;
    // IceCrown destroys the object it sits on, so it belongs on this child and not on the root,
    // which would take the rest of the blast with it.
    crown.AddComponent<IceCrown>();
}

// Sizes written as multiples of Reach follow the radius that freezes if the manager's scale
// constant changes. The plain numbers, such as those of the shards and the flash, do not.
void BuildBlast(SceneObject& root) {
    SceneObject& frost = root.AddChild("Frost", ToGround);
    AddMark(frost, ParticleShape::Glow,
            {.size = 2.7f * Reach, .color = Cyan.WithAlpha(0.85f), .seconds = 1.3f});
    AddMark(frost, ParticleShape::Snowflake,
            {.size = 1.3f * Reach, .color = Ice.WithAlpha(0.85f), .seconds = 0.9f})
        .look.spin = 25;
    AddRing(frost, {.size = 2.3f * Reach, .color = Ice, .seconds = 0.45f});
    AddCrown(root);
    AddChunks(root, ParticleShape::Shard,
              {.count = 10, .size = 0.5f, .reach = 2.4f, .seconds = 0.7f, .colors = {Ice, Cyan}});
    AddGlints(root, ParticleShape::Snowflake,
              {.count = 10, .size = 0.6f, .reach = Reach, .seconds = 1.1f, .colors = {White}});
    AddFlash(root, ParticleShape::Burst, {.size = 3, .color = White, .seconds = 0.2f});
}

void BuildSmoke(SceneObject& root) {
    // Cancels the smoke's scale: under a scale of SmokeScale, 0.6 * Unit measures 0.6 again.
    constexpr float Unit = 1 / FreezeManager::SmokeScale;
    // The negative height makes the smoke sink, while the snowflakes below rise.
    AddSmoke(root, {.rate = 3,
                    .size = 0.6f * Unit,
                    .radius = 0.45f * Unit,
                    .height = -0.7f * Unit,
                    .seconds = 1,
                    .colors = {Ice.WithAlpha(0.6f)}});
    AddRising(root, ParticleShape::Snowflake,
              {.rate = 2.5f,
               .size = 0.5f * Unit,
               .radius = 0.45f * Unit,
               .height = 1.1f * Unit,
               .seconds = 1,
               .colors = {White}})
        .look.spin = {-90, 90};
}

void BuildSkill(SceneObject& root) {
    auto& skill = root.AddComponent<FreezeManager>();
    skill.coldParticle = {SmokeTemplate};
    skill.coolExpParticle = {BlastTemplate};
}

}  // namespace

void RegisterFreeze() {
    SkillKit::Register(SkillType::Freeze, BuildSkill);
    Templates::Register(BlastTemplate, BuildBlast);
    Templates::Register(SmokeTemplate, BuildSmoke);
}
