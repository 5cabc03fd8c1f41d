#include "content/figures/EnemyTemplate.h"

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
    for (const AnimationState& state : figure.animations->States()) {
        if (!state.mode) continue;
        const JsonNode speed = tuning["animationSpeeds"][state.name];
        if (speed.Float(1) <= 0) speed.Fail("must be above 0, or a thaw leaves the enemy frozen");
        controller.animationDatas.push_back({AnimationType{*state.mode}, speed.Float(1)});
    }
    controller.defaultAnimationData = controller.animationDatas.at(0);
    return {parts, controller};
}

CapsuleCollider& ApplyEnemyTuning(EnemyBaseController& enemy, EnemyType kind) {
    const JsonNode tuning = EnemyTuning(kind);
    enemy.enemyType = kind;
    enemy.speed = tuning["speed"].Float();
    enemy.totalEnemyMoney = tuning["money"].Int();
    enemy.baseDamageValue = tuning["baseDamage"].Float();
    enemy.experienceValue = tuning["experience"].Int();
    enemy.health = tuning["health"].Int(1);
    if (tuning.Has("voiceStep")) enemy.voiceStep = tuning["voiceStep"].Int();

    const JsonNode capsule = tuning["hitCapsule"];
    const float height = capsule["height"].Float();
    auto& collider = enemy.Object().AddComponent<CapsuleCollider>(capsule["radius"].Float(), height,
                                                                  Axis::Up * (height / 2));
    enemy.myCollider = collider;
    return collider;
}

EnemyParts WireEnemy(EnemyBaseController& enemy, EnemyType kind, const Figure& figure) {
    CapsuleCollider& collider = ApplyEnemyTuning(enemy, kind);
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
