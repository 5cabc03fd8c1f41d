/*
 * Registers the ArrowRain skill and the "FeverSpear" template. The controller stands at a fixed
 * point with two child transforms marking the ends of a row, and takes its range from the tuning.
 * A spear is a shared mesh with a streak, a trigger sphere and a speed; its builder reads the same
 * skill's tuning.
 */
#include "content/Readers.h"
#include "content/figures/Palette.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/effects/TrailRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "skills/arrowrain/ArrowRainSkillController.h"
#include "skills/arrowrain/FeverSpear.h"

using namespace Shapes;

namespace {

constexpr float SpearLength = 1.7f;
/// Or the camera would look straight down the shaft of a falling spear.
constexpr Vec3 NoseUp{-14, 0, 0};
/// A flight ends half a unit below the controller, which leaves the spear's point in the road.
constexpr Vec3 ControllerPosition{0, 1.1f, 0};
constexpr Vec3 RowEnd{3.1f, 1, 1.4f};

/// Points along +Z, with the root of its head at the origin.
Model SpearModel() {
    const Model vane = Extrusion({{0, 0}, {0.24f, -0.16f}, {0.24f, 0.2f}, {0, 0.46f}}, 0.04f);
    // Modelled upright along Y, with the shaft from -1.7 to 0 and the head above it; the last turn
    // of 90 degrees about X lays +Y onto +Z.
    return Model{Cylinder(0.06f, SpearLength, 4).At({0, -SpearLength / 2, 0}).Paint(Palette::DarkWood),
                 Lathe({{0, -0.22f}, {0.21f, -0.05f}, {0, 0.5f}}, 4).Faceted().Paint(Palette::Gold),
                 vane.At({0, -SpearLength, 0}).Ring(3).Turn({0, 30, 0}).Paint(Palette::Crimson)}
        .Turn({90, 0, 0});
}

void BuildSpear(SceneObject& root) {
    const JsonNode tuning = SkillKit::Tuning(SkillType::ArrowRain);
    // The tilt goes into the mesh and not the root, so the root's own orientation is left alone.
    static const MeshPtr mesh = SpearModel().Turn(NoseUp).ToMesh();
    root.AddChild("Model").AddComponent<MeshRenderer>(mesh, Material::Create("Rain spear"));

    // One shaft length back along the same tilt as the mesh, which puts the streak at the spear's
    // tail. A change to only one of the two tilts would part them.
    auto& streak =
        root.AddChild("Streak", FromEuler(NoseUp) * Axis::Back * SpearLength).AddComponent<TrailRenderer>();
    streak.time = 0.25f;
    streak.startWidth = 0.26f;
    streak.endWidth = 0.02f;
    streak.startColor = Color::Hex(0xFFF0A0, 0.9f);
    streak.endColor = Color::Hex(Palette::Gold, 0);

    // Given no offset, so the sphere surrounds the root of the spear's head and not the middle of
    // the shaft.
    auto& trigger = root.AddComponent<SphereCollider>(
        tuning["hitRadius"].Within(SkillKit::SmallestReach, SkillKit::LargestReach).Float());
    trigger.isTrigger = true;
    root.AddComponent<FeverSpear>().speed =
        tuning["speed"].Within(SkillKit::SlowestFlight, SkillKit::FastestFlight).Float();
}

void BuildController(SceneObject& root) {
    root.GetTransform().SetPosition(ControllerPosition);
    auto& skill = root.AddComponent<ArrowRainSkillController>();
    // The left end mirrors the right one in x, giving -3.1 and 3.1. Both are local to the root,
    // which is itself 1.1 up, so the row hangs at a height of 2.1.
    skill.localLimits = {root.AddChild("Left limit", RowEnd * Vec3(-1, 1, 1)).GetTransform(),
                         root.AddChild("Right limit", RowEnd).GetTransform()};
    skill.RangeLimits =
        Readers::Range(SkillKit::Tuning(SkillType::ArrowRain)["rangeLimits"], 0, Readers::FieldLength);
}

}  // namespace

void RegisterArrowRain() {
    SkillKit::Register(SkillType::ArrowRain, BuildController, {"rangeLimits", "speed", "hitRadius"});
    Templates::Register("FeverSpear", BuildSpear);
}
