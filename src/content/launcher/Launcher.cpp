/*
 * Assembles the launcher in the scene: a carriage that slides along the rail, a spear on a spring,
 * the rope behind it and a place for the bow. `BuildLauncher` runs the builder once, and from then
 * on the components it attached do the work, through the references wired up here. The builder's
 * methods share `root`, `spear`, `tips` and `player`. `AddPart` also lists what it makes with the
 * player, so a solid part added by other means would stay behind when the launcher flies apart.
 */
#include "content/launcher/Launcher.h"

#include "content/base/Rampart.h"
#include "content/figures/Palette.h"
#include "content/launcher/LauncherModels.h"
#include "content/launcher/SpearStreak.h"
#include "content/particles/ParticleKit.h"
#include "flow/launcher/ArrowController.h"
#include "flow/launcher/Player.h"
#include "flow/launcher/PlayerMovementController.h"
#include "flow/launcher/RopeFollow.h"
#include "flow/launcher/ShootManager.h"
#include "flow/launcher/SpearTipController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joints.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/effects/LineRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/storage/Assets.h"
#include "skills/upgrades/UpgradeDefaults.h"

namespace {

constexpr Vec3 Home{0, Rampart::RailTopY + LauncherModels::HeightAboveRail, Rampart::RailZ};
constexpr int PhaseCount = 4;
constexpr int RopeBones = 20;

class LauncherBuilder {
public:
    void Build();

private:
    void AddFrame();
    void AddSpear();
    void AddPhase(int phase);
    SceneObject& AddTip(int phase, float x);
    void AddAimingLine(SceneObject& tip) const;
    Renderer& AddRope();
    void AddConfetti();
    /// A part that flies off when the wave has failed.
    SceneObject& AddPart(SceneObject& parent, std::string name, const Model& model, Vec3 position = {});

    /// From the spear's place on the launcher down to its flight.
    float Dip() const { return tuning.spear.flightHeight - Home.y; }

    // Members are initialised in this order, which matters: `tips` hangs on `spear`, and `spear`
    // and `player` need `root`.
    const LauncherTuning tuning = LauncherTuning::Read();
    const MaterialPtr paint = Material::Create("Launcher");
    SceneObject& root = SceneObject::Create("Launcher");
    SceneObject& spear = root.AddChild("Spear", {0, 0, ShootManager::RestZ});
    SceneObject& tips = spear.AddChild("Tips", {0, 0, Player::TipsZ});
    Player& player = root.AddComponent<Player>();
};

void LauncherBuilder::Build() {
    root.GetTransform().SetPosition(Home);
    // Added before `AddSpear`, whose spring ties the spear to this body.
    auto& body = root.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    body.mass = 1e6f;  // The spring must not feel it give.
    // Leaves only the slide along the rail free. The spear does the same with z, the line of its
    // throw.
    body.constraints = ~RigidbodyConstraints::FreezePositionX;
    root.AddComponent<PlayerMovementController>().movementSettings = tuning.movement;

    player.tips = tips.GetTransform();
    // Entry 0 stays empty; the parts from `AddPart` follow from index 1.
    player.finalMoveParts.emplace_back();
    AddFrame();
    AddSpear();
    AddConfetti();

    auto& bows = root.AddComponent<ArrowController>();
    // `AddRope` fetches the spear's body and its `ShootManager`, so it must come after `AddSpear`.
    bows.ropeRenderer = AddRope();
    bows.bowModelParent = root.AddChild("Bow").GetTransform();
}

SceneObject& LauncherBuilder::AddPart(SceneObject& parent, std::string name, const Model& model,
                                      Vec3 position) {
    SceneObject& part = parent.AddChild(std::move(name), position);
    part.layer = Layers::Debris;
    part.AddComponent<MeshRenderer>(model.ToMesh(), paint);
    player.finalMoveParts.emplace_back(part.GetTransform());
    return part;
}

void LauncherBuilder::AddFrame() {
    using namespace LauncherModels;
    AddPart(root, "Carriage", Carriage());
    AddPart(root, "Stock", Stock());
    // Their shadows would be lost in the carriage's and the stock's.
    const auto addShadowless = [this](std::string name, const Model& model, Vec3 position) {
        AddPart(root, std::move(name), model, position).GetComponent<Renderer>()->castsShadows = false;
    };
    addShadowless("Winch", Winch(), WinchCenter);
    for (const float x : {-0.45f, 0.45f}) {
        for (const float z : {-Rampart::RailGauge / 2, Rampart::RailGauge / 2}) {
            // Added to the launcher's own height, this is the rail's top plus the wheel's radius,
            // so the rims rest on the rail.
            addShadowless("Wheel", Wheel(), {x, WheelRadius - HeightAboveRail, z});
        }
    }
}

void LauncherBuilder::AddSpear() {
    auto& body = spear.AddComponent<Rigidbody>(tuning.spear.mass);
    body.SetKinematic(true);
    body.useGravity = false;
    body.constraints = ~RigidbodyConstraints::FreezePositionZ;

    // Anchored at the full pull, so that every throw comes back past the point where it is caught.
    auto& spring = spear.AddComponent<SpringJoint>();
    spring.connectedBody = root.GetComponent<Rigidbody>();
    // `Dip` is relative to the launcher, so that `Home.y` + `Dip()` is the flight height in the
    // world. Were `Home.y` 2 and the flight height 0.5, it would be −1.5.
    spring.connectedAnchor = {0, Dip(), ShootManager::FullPullZ};
    spring.spring = tuning.spear.spring;
    spring.damper = tuning.spear.damper;

    auto& shooter = spear.AddComponent<ShootManager>();
    shooter.arrow = spear.GetTransform();
    shooter.yDestinationPoint = root.AddChild("Dip floor", {0, Dip(), 0}).GetTransform();
    shooter.defaultForce = tuning.weakestThrow;
    shooter.maxForce = tuning.spear.maxForce;
    shooter.spring = spring;

    for (int phase = 1; phase <= PhaseCount; ++phase) AddPhase(phase);
}

void LauncherBuilder::AddPhase(int phase) {
    const float spacing = tuning.spear.tipSpacing;
    // Centres the tips on the shaft. At phase 3 and a spacing of 0.4 the width is 0.8, and the
    // tips stand at −0.4, 0 and 0.4; phase 1 has width 0 and one tip in the middle.
    const float width = spacing * (phase - 1);
    // Long enough to reach from the tips back to `TailZ`, where the rope's first bone sits.
    const Model shaft = LauncherModels::Shaft(phase, width, Player::TipsZ - LauncherModels::TailZ);

    ArrowPhase shown{.arrowType = ArrowType{phase}};
    shown.phaseObjects.emplace_back(AddPart(spear, "Shaft", shaft, {0, 0, Player::TipsZ}).GetTransform());
    for (int prong = 0; prong < phase; ++prong) {
        shown.phaseObjects.emplace_back(AddTip(phase, prong * spacing - width / 2).GetTransform());
    }
    // Every phase is built up front and starts hidden. The list holds the tip and not its prong,
    // so that the aiming line is switched along with it.
    for (const auto& part : shown.phaseObjects) part->Object().SetActive(false);
    player.arrowPhaseList.push_back(std::move(shown));
}

SceneObject& LauncherBuilder::AddTip(int phase, float x) {
    SceneObject& tip = tips.AddChild("Tip", {x, 0, 0});
    AddPart(tip, "Prong", LauncherModels::Prong(phase));
    AddAimingLine(tip);
    AddSpearStreak(tip);

    // Tall, so that it meets the shortest enemy even before the spear has dipped.
    const Vec3 size{tuning.spear.tipWidth, 2.6f, LauncherModels::ProngLength};
    // Reaches from 1.6 below the tip to 1 above it, and from the prong's root forward over its
    // length.
    auto& trigger = tip.AddComponent<BoxCollider>(size, Vec3(0, -0.3f, size.z / 2));
    trigger.isTrigger = trigger.isSwept = true;
    trigger.SetEnabled(false);
    tip.AddComponent<SpearTipController>();
    return tip;
}

/// A white dash with a dark edge, which keeps it readable on snow and sand.
Color DashAt(Vec2 uv) {
    // The outline lies at distance 0.5. Stretched by 1.25, u reaches it at 0.1 and 0.9, which
    // leaves a fifth of each repeat clear as the gap between dashes.
    const float distance = glm::length((uv - 0.5f) * Vec2(1.25f, 1));
    const Color edge = Color::Hex(Palette::Ink, 0.6f * Clamp01((0.5f - distance) * 16));
    // Both fades are 1/16 wide. At distance 0.4 the ink has its full 0.6 alpha and the white has
    // not begun, which makes the dark rim.
    return Lerp(edge, Color::White(), Clamp01((0.36f - distance) * 16));
}

void LauncherBuilder::AddAimingLine(SceneObject& tip) const {
    // Made once and shared by the tips of all phases, 1 + 2 + 3 + 4 = 10 lines.
    static const TexturePtr dash = Texture::FromFunction(48, 24, DashAt, {.repeats = true});
    const MaterialPtr dashes = Material::Create("Aiming line");
    dashes->mainMap = {.texture = dash, .scale = {1.5f, 1}};

    auto& line = tip.AddChild("Aiming line").AddComponent<LineRenderer>();
    line.SetMaterial(dashes);
    // From just ahead of the prong down to the flight height at z 3.2, then level, as the spear
    // goes.
    line.points = {{0, 0, LauncherModels::ProngLength + 0.1f}, {0, Dip(), 3.2f}, {0, Dip(), 13}};
    line.texturing = RibbonTexturing::Tile;
    line.facing = RibbonFacing::Flat;
    line.startWidth = 0.2f;
    line.endWidth = 0.26f;
    line.endColor = Color::White().WithAlpha(0.3f);
}

/// A tube with one ring on each bone, and a last one on the anchor. Its bands show how far it is stretched.
MeshPtr RopeMesh() {
    std::vector<BoneLayout> skeleton;
    std::vector<Shapes::TubePoint> path;
    // Runs to `RopeBones` inclusive, which makes 21 rings: the last is the anchor's.
    for (int ring = 0; ring <= RopeBones; ++ring) {
        skeleton.push_back({.name = std::to_string(ring), .position = {0, 0, -ring}});
        path.push_back({skeleton.back().position, 0.075f});
    }
    // Truncating gives the ring at the near end of a segment: a centre at −7.5 gives 7 and is
    // painted, one at −8.5 gives 8 and is not.
    Model rope = Shapes::Tube(path, 5).PaintWhere(
        0x8C7470, [](Vec3 center) { return static_cast<int>(-center.z) % 2 == 1; });
    // Ring n lies at z = −n, so rounding yields the name of its bone even if the coordinate is
    // slightly off.
    for (Model::Vertex& vertex : rope.vertices) vertex.bone = std::to_string(std::lround(-vertex.position.z));
    return rope.ToMesh(skeleton);
}

Renderer& LauncherBuilder::AddRope() {
    static const MeshPtr mesh = RopeMesh();
    SceneObject& rope = root.AddChild("Rope");
    auto& follow = rope.AddComponent<RopeFollow>();
    follow.anchor = rope.AddChild("Anchor", {0, 0, LauncherModels::WinchCenter.z}).GetTransform();
    follow.tipRb = spear.GetComponent<Rigidbody>();
    follow.tips = tips.GetTransform();
    // The order must match the mesh's skeleton: the spear's tail is bone 0, the loose bones are 1
    // to 19, and the anchor, which only the renderer's list gets, is 20.
    follow.bones = {spear.AddChild("Tail", {0, 0, LauncherModels::TailZ}).GetTransform()};
    while (follow.bones.size() < RopeBones) follow.bones.emplace_back(rope.AddChild("Bone").GetTransform());
    spear.GetComponent<ShootManager>()->ropeFollow = follow;
    player.rope = rope.GetTransform();

    auto& renderer = rope.AddComponent<SkinnedMeshRenderer>(mesh, Material::Create("Rope"));
    renderer.castsShadows = false;  // Its shadow would read as a second rope.
    renderer.bones = follow.bones;
    renderer.bones.push_back(follow.anchor);
    return renderer;
}

void LauncherBuilder::AddConfetti() {
    // Not a child of the launcher, so that it stays in place while the launcher slides.
    SceneObject& confetti = SceneObject::Create("Confetti");
    for (const float side : {-1.f, 1.f}) {
        SceneObject& cannon = confetti.AddChild("Cannon", {side * 3.6f, Home.y, Rampart::FrontZ});
        // The roll changes sign with the side, so that the two cannons mirror each other.
        cannon.GetTransform().SetLocalEulerAngles({25, 0, side * 18});
        ParticleKit::AddConfetti(cannon, 7);
    }
    confetti.SetActive(false);
    player.winConfetti = confetti;
}

}  // namespace

LauncherTuning LauncherTuning::Read() {
    const JsonNode launcher = Assets::Load("Launcher").Only({"movement", "spear"});
    LauncherTuning tuning{.movement = launcher["movement"].As<PlayerMovementSettings>(),
                          .spear = launcher["spear"].As<SpearTuning>()};
    const JsonNode upgrades = Assets::Load("Upgrades");
    ReadUpgradeDefaults(upgrades);
    // The weakest throw is the range upgrade's own value, not a second setting that could drift
    // from it. It is checked against the spear's tuning before it is taken over.
    const JsonNode weakest = upgrades["range"]["value"];
    tuning.spear.CheckWeakestThrow(weakest);
    tuning.weakestThrow = weakest.Float();
    return tuning;
}

void BuildLauncher() {
    // The builder is a temporary and ends with this line; the scene objects it made stay.
    LauncherBuilder().Build();
}
