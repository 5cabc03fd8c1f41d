/*
 * Builds three skills that help the player's side: healing, a shield over the wall, and a shorter
 * cooldown. Each builder puts its behaviour on the root and its looks on children. Healing and the
 * shield also hand their skill a particle effect, which has passed through AlongWall and so waits
 * to be played. Meshes and clips are static, made at the first build and shared by later ones.
 */
#include "content/base/Base.h"
#include "content/base/CastleColors.h"
#include "content/base/Rampart.h"
#include "content/figures/Palette.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "skills/support/BaseShield.h"
#include "skills/support/CoolDownSkillController.h"
#include "skills/support/HealthRegen.h"

using namespace ParticleColors;
using namespace Shapes;

namespace {

constexpr float FieldHalfWidth = 3.6f;

/// Spreads an effect along the wall, and leaves it to its skill to play.
ParticleSystem& AlongWall(ParticleSystem& system) {
    // The spread comes to 3.6 * 0.8 = 2.88, which keeps the effect short of the field's edges.
    system.motion.box = {FieldHalfWidth * 0.8f, 0, 0};
    system.playOnCreate = false;
    return system;
}

// Crosses rise from the health bar: a trickle while the skill is owned, a shower when it heals.
void BuildHealth(SceneObject& root) {
    // Takes the bar's height and depth but not its x, so the effects are centred on the field.
    const Vec3 healthBar{0, HealthBarPosition.y, HealthBarPosition.z};
    // AlongWall turns off playing on creation, so the trickle has to turn it on again afterwards.
    AlongWall(ParticleKit::AddRising(
                  root.AddChild("Trickle", healthBar), ParticleShape::Plus,
                  {.rate = 2, .size = 0.42f, .height = 0.9f, .seconds = 1.4f, .colors = {Green}}))
        .playOnCreate = true;

    SceneObject& shower = root.AddChild("Shower", healthBar);
    auto& skill = root.AddComponent<HealthRegen>();
    skill.effect = AlongWall(ParticleKit::AddRising(shower, ParticleShape::Plus,
                                                    {.rate = 32,
                                                     .size = 0.85f,
                                                     .height = 2.2f,
                                                     .seconds = 1.1f,
                                                     .colors = {Green, Lime, Green},
                                                     .duration = 0.5f}));
    // Shares its object with the effect that the skill holds, and does not start by itself either.
    // In their half second the two give about 12 twinkles and 16 crosses.
    AlongWall(ParticleKit::AddRising(
        shower, ParticleShape::Twinkle,
        {.rate = 24, .size = 0.5f, .height = 1.6f, .seconds = 0.8f, .colors = {White}, .duration = 0.5f}));
}

/// Upright, about 1 tall.
Model HeaterShield() {
    const std::vector<Vec2> outline{{0, -0.55f}, {0.3f, -0.3f},  {0.43f, 0.05f},  {0.43f, 0.4f},
                                    {0, 0.52f},  {-0.43f, 0.4f}, {-0.43f, 0.05f}, {-0.3f, -0.3f}};
    const auto isRightHalf = [](Vec3 point) { return point.x > 0; };
    // The blue field is scaled whole, so its thickness is 0.2 * 0.76 = 0.152 against the steel's
    // 0.1. It therefore stands out from the plate on both faces, and the plate shows around it as
    // a rim. The right half is repainted after the left, since the later paint wins.
    return {Extrusion(outline, 0.1f).Paint(Palette::Steel),
            Extrusion(outline, 0.2f).Scale(0.76f).Paint(CastleColors::Blue).PaintWhere(0x5AA8FF, isRightHalf),
            Sphere(0.12f, 6, 3).At({0, 0.04f, -0.08f}).Paint(Palette::Gold)};
}

/// A curtain of light that is brightest at its top edge, and thin enough to see the attackers through.
void AddBarrier(SceneObject& wall) {
    constexpr float Height = 1.15f;
    constexpr float Width = 2 * Rampart::HalfWidth;
    static const MeshPtr mesh =
        Model{Polygon({{-Width / 2, 0}, {Width / 2, 0}, {Width / 2, Height}, {-Width / 2, Height}})
                  .Paint(Blue.WithAlpha(0.15f), Cyan.WithAlpha(0.6f)),
              Box({Width, 0.06f, 0.06f}).At({0, Height, 0}).Paint(Ice)}
            .ToMesh();
    const MaterialPtr light = Material::Create("Barrier", White.WithAlpha(0.9f));
    // Fading lets the alpha of the paint show, and drawing both sides keeps the flat curtain
    // visible from behind.
    light->SetBlendMode(BlendMode::Fade);
    light->unlit = light->doubleSided = true;
    wall.AddComponent<MeshRenderer>(mesh, light);
}

void BuildShield(SceneObject& root) {
    static const MeshPtr shields = [] {
        const Model shield = HeaterShield().Scale(0.85f).Turn({25, 0, 0});
        return Model{shield.At({1.7f, 0.75f, 0}), shield.At({3.2f, 0.75f, 0})}.Paired().ToMesh();
    }();
    // Key times are shares of the clip: the wall overshoots to 1.2 of its height at 0.7 * 0.4 =
    // 0.28 seconds, then settles at 1 and goes on to hover.
    static const auto clips =
        AnimationSet::Create({{.name = "Raise",
                               .clip = AnimationClip::Once(0.4f).Scale(
                                   "", {{0, {1, 0.05f, 1}}, {0.7f, {1, 1.2f, 1}}, {1, Vec3(1)}}),
                               .then = "Hover"},
                              {.name = "Hover", .clip = AnimationClip::Loop(2).Pulse("", {0, 0.06f, 0})}});

    // The curtain's mesh starts at y 0, so stretching this object raises it from the deck instead
    // of from its middle.
    SceneObject& wall = root.AddChild("Barrier", {0, Rampart::DeckY, Rampart::FrontZ + 0.1f});
    AddBarrier(wall);
    // A child of the barrier, so that the shields rise and hover with it.
    wall.AddChild("Shields", {0, 0, -0.15f}).AddComponent<MeshRenderer>(shields, Material::Create("Shields"));
    wall.AddComponent<Animator>(clips);

    auto& skill = root.AddComponent<BaseShield>();
    // Hangs from the root rather than the barrier, whose animated scale would distort it.
    skill.effect = AlongWall(ParticleKit::AddGlints(
        root.AddChild("Glints", {0, Rampart::DeckY + 0.9f, Rampart::FrontZ}), ParticleShape::Twinkle,
        {.count = 9, .size = 0.75f, .reach = 0.6f, .seconds = 0.5f, .colors = {White, Cyan}}));
}

// A stopwatch on the spear, with a racing hand.
void BuildCoolDown(SceneObject& root) {
    constexpr float Radius = 0.3f;
    static const MeshPtr watch =
        Model{Torus(Radius, 0.07f, 12, 4).Paint(Violet), Disc(Radius, 12).Paint(Palette::White),
              Box({0.04f, 0.02f, 0.07f}).At({0, 0.01f, Radius - 0.11f}).Ring(4).Paint(Palette::Ink),
              Box({0.17f, 0.1f, 0.14f}).At({0, 0, Radius + 0.1f}).Paint(Palette::Gold)}
            .ToMesh();
    // Reaches from -0.04 to 0.22 along Z, so it turns about a point near its tail and its tip
    // stays inside the rim of 0.3.
    static const MeshPtr hand = Box({0.06f, 0.03f, 0.26f}).At({0, 0.03f, 0.09f}).Paint(Palette::Ink).ToMesh();
    // "Hand" is the name of the child to turn, so it must match the one added below.
    static const auto race =
        AnimationSet::Create({{"Race", AnimationClip::Loop(0.9f).Spin("Hand", {0, 360, 0})}});

    const MaterialPtr paint = Material::Create("Stopwatch");
    SceneObject& model = root.AddChild("Stopwatch", {0, 0.28f, -0.95f});
    model.GetTransform().SetLocalEulerAngles({-20, 0, 0});
    model.AddComponent<MeshRenderer>(watch, paint);
    model.AddChild("Hand").AddComponent<MeshRenderer>(hand, paint);
    // Belongs on the stopwatch, the parent of the hand that the clip names.
    model.AddComponent<Animator>(race);
    ParticleKit::AddRising(
        model, ParticleShape::Twinkle,
        {.rate = 3, .size = 0.45f, .radius = 0.45f, .height = 0.5f, .colors = {Violet, Pink}})
        .emission.rateOverDistance = 0.8f;

    root.AddComponent<CoolDownSkillController>();
}

}  // namespace

void RegisterSupportSkills() {
    // None of the three lists keys of its own, so their files may hold only those of the
    // definition.
    SkillKit::Register(SkillType::HealthRegen, BuildHealth);
    SkillKit::Register(SkillType::BaseShield, BuildShield);
    SkillKit::Register(SkillType::CoolDown, BuildCoolDown);
}
