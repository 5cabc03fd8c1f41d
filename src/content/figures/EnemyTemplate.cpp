#include "content/figures/EnemyTemplate.h"

#include <algorithm>
#include <array>

#include "content/Readers.h"
#include "content/figures/EnemyLimits.h"
#include "content/figures/Palette.h"
#include "content/figures/Ragdoll.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/ui/Hud.h"
#include "enemies/bosses/BossEnemyBase.h"
#include "enemies/bosses/EnemyHealthBar.h"
#include "enemies/core/EnemyAnimatorController.h"
#include "enemies/core/EnemyMarkers.h"
#include "enemies/core/RagdollEnemy.h"
#include "foundation/enums/EnumExt.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Templates.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using namespace EnemyLimits;

namespace {

// The health bar, in canvas units.
constexpr Vec2 BarSize{200, 40};
constexpr float BarOutline = 6;
constexpr float WorldUnitsPerCanvasUnit = 0.01f;
/// The bar's own object faces the base; the canvas turns back from that, and leans to meet the camera.
constexpr Vec3 CanvasAngles{40, 180, 0};
/// Screen canvas units between the interface at the top and a boss's bar near the gates: half the bar, and a
/// gap.
constexpr float BarClearance = 40;

Image& AddBarLayer(SceneObject& canvas, std::string name, float inset, Color color) {
    SceneObject& layer = canvas.AddChild(std::move(name));
    layer.AddComponent<RectTransform>().SetSizeDelta(BarSize - 2 * inset);
    auto& image = layer.AddComponent<Image>();
    image.sprite = {"enemies/health_bar"};
    image.color = color;
    return image;
}

/// The keys that every enemy's file may have.
constexpr std::array<std::string_view, 8> SharedKeys{"speed",  "money",     "baseDamage", "experience",
                                                     "health", "voiceStep", "hitCapsule", "animationSpeeds"};

/// A kill pays at most this: many waves of it still fit the money counter.
constexpr double MostMoney = 1000;
/// A kill fills at most this much of the experience bar; each level-up opens a panel of its own.
constexpr double MostExperience = 10;
/// A boss takes a throw for each point, and a wave of more would outlast its five minutes.
constexpr double MostHealth = 200;
/// Steps of a major scale below or above the boss's voice: two octaves are as far as a voice goes.
constexpr double FarthestVoiceStep = 14;
/// Units: a spear must be able to meet the capsule, and pass beside it on a lane of the road.
constexpr double ThinnestCapsule = 0.1;
constexpr double WidestCapsule = 3;
constexpr double ShortestCapsule = 0.2;
constexpr double TallestCapsule = 8;

/// Marks the blow that made the ragdoll, and stays where it fell.
void AddImpact(SceneObject& ragdoll) {
    using namespace ParticleColors;
    SceneObject& impact = ragdoll.AddChild("Impact", Axis::Up * 0.8f);
    ParticleKit::AddFlash(impact, ParticleShape::Burst, {.size = 1.35f, .color = Cream, .seconds = 0.14f});
    ParticleKit::AddSparks(
        impact, {.count = 6, .size = 0.26f, .reach = 1.5f, .seconds = 0.32f, .colors = {Yellow, White}});
}

}  // namespace

JsonNode EnemyTuning(EnemyType kind) {
    return Assets::Load("enemies/" + Varnook::EnumExt::ToString(kind));
}

ControlledFigure AddControlledFigure(SceneObject& parent, const Figure& figure, const JsonNode& tuning) {
    const FigureParts parts = AddFigure(parent, figure);
    auto& controller = parts.rig.Object().AddComponent<EnemyAnimatorController>();
    const auto& states = figure.animations->States();
    if (const JsonNode speeds = tuning["animationSpeeds"]; speeds.Exists()) {
        for (const auto& [name, speed] : speeds.Members()) {
            if (std::ranges::find(states, name, &AnimationState::name) == states.end())
                speed.Fail("is a table row without a state");
        }
    }
    for (const AnimationState& state : states) {
        if (!state.mode) continue;
        const float speed = tuning["animationSpeeds"][state.name].Within(SlowestClip, FastestClip).Float(1);
        controller.animationDatas.push_back({AnimationType{*state.mode}, speed});
    }
    controller.defaultAnimationData = controller.animationDatas.at(0);
    return {parts, controller};
}

CapsuleCollider& ApplyEnemyTuning(EnemyBaseController& enemy, EnemyType kind,
                                  std::initializer_list<std::string_view> ownKeys) {
    const JsonNode tuning = Readers::Only(EnemyTuning(kind), SharedKeys, {ownKeys.begin(), ownKeys.end()});
    enemy.enemyType = kind;
    enemy.speed = tuning["speed"].Within(SlowestSpeed, FastestSpeed).Float();
    enemy.totalEnemyMoney = tuning["money"].Within(0, MostMoney).Int();
    enemy.baseDamageValue = tuning["baseDamage"].Within(0, MostDamage).Float();
    enemy.experienceValue = tuning["experience"].Within(0, MostExperience).Int();
    enemy.health = tuning["health"].Within(1, MostHealth).Int(1);
    if (tuning.Has("voiceStep"))
        enemy.voiceStep = tuning["voiceStep"].Within(-FarthestVoiceStep, FarthestVoiceStep).Int();

    const JsonNode capsule = tuning["hitCapsule"].Only({"radius", "height"});
    const float height = capsule["height"].Within(ShortestCapsule, TallestCapsule).Float();
    auto& collider = enemy.Object().AddComponent<CapsuleCollider>(
        capsule["radius"].Within(ThinnestCapsule, WidestCapsule).Float(), height, Axis::Up * (height / 2));
    enemy.myCollider = collider;
    return collider;
}

EnemyParts WireEnemy(EnemyBaseController& enemy, EnemyType kind, const Figure& figure,
                     std::initializer_list<std::string_view> ownKeys) {
    CapsuleCollider& collider = ApplyEnemyTuning(enemy, kind, ownKeys);
    const ControlledFigure parts = AddControlledFigure(enemy.Object(), figure, EnemyTuning(kind));
    enemy.enemyRenderer = parts.renderer;
    enemy.effectableRenderers.push_back({parts.renderer});
    return {parts, collider};
}

void AddHealthBar(BossEnemyBase& boss, float height) {
    SceneObject& bar = boss.Object().AddChild("HealthBar", Axis::Up * height);
    SceneObject& canvas = bar.AddChild("Canvas");
    canvas.AddComponent<RectTransform>().SetSizeDelta(BarSize);
    canvas.AddComponent<Canvas>();
    canvas.GetTransform().SetLocalPose({}, FromEuler(CanvasAngles), Vec3(WorldUnitsPerCanvasUnit));
    AddBarLayer(canvas, "Outline", 0, Color::Hex(Palette::Ink));
    AddBarLayer(canvas, "Track", BarOutline, Color::Hex(0x5B4668));

    boss.healthBarGO = bar;
    boss.enemyHealthBar = bar.AddComponent<EnemyHealthBar>();
    boss.enemyHealthBar->coveredAtTop = HudDepth + BarClearance;
    boss.enemyHealthBar->healthBarFillImage = AddBarLayer(canvas, "Fill", BarOutline, Color::Hex(0xFF4350));
}

void BuildEnemyRagdoll(SceneObject& root, const Figure& figure) {
    root.AddComponent<RagdollEnemy>().spearConnectPart = AddRagdoll(root, figure).trunk.GetTransform();
    AddImpact(root);
}

void AddEnemyMarkers(SceneObject& root) {
    root.AddComponent<Enemy>();
    root.AddComponent<EnemyAnimationEventHandler>();
}

void RegisterEnemy(EnemyType kind, FigureDesign (*design)(),
                   std::function<void(SceneObject&, const Figure&)> build) {
    const std::string name = Varnook::EnumExt::ToString(kind);
    Templates::Register(name, [=](SceneObject& root) {
        build(root, SharedFigure(design));
        AddEnemyMarkers(root);
    });
    Templates::Register(name + " Ragdoll",
                        [=](SceneObject& root) { BuildEnemyRagdoll(root, SharedFigure(design)); });
}
