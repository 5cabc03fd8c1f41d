/*
 * Builds two collectable templates, a heart and a chest, from shapes, clips, particles and
 * colliders. Each builder makes a "Model" child with a renderer and a receiver, then hands it to
 * MakeCollectable, which puts the collider and item on the root and the animator on the model. The
 * item's event sets the "Collect" trigger and asks for a particle; near the end of the reaction
 * clip, a clip event calls the receiver's ActivateHeart or OpenChest. Meshes and clips are static
 * and shared by all instances, while materials are made per instance.
 */
#include "content/pickups/Pickups.h"

#include "content/figures/Palette.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "flow/pickups/CollectableItem.h"
#include "flow/pickups/CollectableItemEventReceiver.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace {

// Used both where the clip set is built and where the trigger is set, so the two always agree.
constexpr const char* CollectTrigger = "Collect";
constexpr const char* ReactionEnd = "ReactionEnd";

constexpr Vec3 ChestSize{1.15f, 0.55f, 0.8f};

// The event is placed at 0.98 of the reaction, just inside its end: about 0.49 s into the heart's
// 0.5 s clip and 0.39 s into the chest's 0.4 s.
std::shared_ptr<const AnimationSet> PickupClips(const AnimationClip& idle, AnimationClip reaction) {
    return AnimationSet::Create(
        {{.name = "Idle", .clip = idle},
         {.name = "Collected", .clip = reaction.Event(0.98f, ReactionEnd), .trigger = CollectTrigger}});
}

/// A glow on the ground and rising glints, which say "hit me" from across the field.
SceneObject& AddBeacon(SceneObject& root, Color color) {
    SceneObject& beacon = root.AddChild("Beacon", {0, 0.06f, 0});
    ParticleSystem& ring = ParticleKit::AddRing(beacon, {.size = 2.6f, .color = color, .seconds = 1.1f});
    ring.emission.burstInterval = 0.8f;
    ParticleKit::AddRising(beacon, ParticleShape::Twinkle,
                           {.rate = 6,
                            .size = 0.55f,
                            .radius = 0.7f,
                            .height = 1.8f,
                            .seconds = 1,
                            .colors = {ParticleColors::White, color}});
    return beacon;
}

/// Wires `root` as a pick-up whose `model` plays a reaction when it is collected.
Animator& MakeCollectable(SceneObject& root, CollectableItemType type, Color glow, SceneObject& model,
                          std::shared_ptr<const AnimationSet> clips) {
    // The box is 1.6 high around a centre at 0.8, so it stands on the root's origin rather than
    // straddling it.
    root.AddComponent<BoxCollider>(Vec3(1.1f, 1.6f, 0.8f), Vec3(0, 0.8f, 0));
    auto& animator = model.AddComponent<Animator>(std::move(clips));
    auto& item = root.AddComponent<CollectableItem>();
    item.type = type;
    item.collectableItemObjects = {AddBeacon(root, glow)};
    // The lambda holds the animator by reference, so it must not run once the model is gone.
    item.eventCallback.Attach(&animator, [&animator] {
        animator.SetTrigger(CollectTrigger);
        // The particle appears at the model, not the root: for the heart that is about 0.9 higher.
        GameManager::Instance().ParticleManager().GetParticle(
            ParticleType::CollectItemParticle, animator.GetTransform().Position(), {.destroyTime = 2});
    });
    // Returned so that the builder can chain its own clip event, the one step that differs between
    // pick-ups.
    return animator;
}

void BuildHeart(SceneObject& root) {
    // The tilt is baked into the vertices, so it stays whatever the clips do to the object's own
    // rotation.
    static const MeshPtr mesh = HeartModel().Scale(1.25f).Turn({30, 0, 0}).ToMesh();
    static const auto clips = PickupClips(
        AnimationClip::Loop(2.4f).Sway("", {0, 0.12f, 0}, 2).Swing("", {0, 30, 0}).Pulse("", Vec3(0.07f), 4),
        AnimationClip::Once(0.5f)
            .Move("", {{0, Vec3(0)}, {1, {0, 1.4f, 0}, KeyEase::Decelerate}})
            .Spin("", {0, 360, 0})
            .Scale("", {{0, Vec3(1)}, {0.6f, Vec3(1.5f)}, {1, Vec3(0.1f), KeyEase::Accelerate}}));

    SceneObject& model = root.AddChild("Model", {0, 0.9f, 0});
    const MaterialPtr gloss = Material::Create("Heart");
    gloss->glossiness = 0.8f;
    model.AddComponent<MeshRenderer>(mesh, gloss);

    auto& receiver = model.AddComponent<CollectableItemEventReceiver>();
    MakeCollectable(root, CollectableItemType::Heart, ParticleColors::Pink, model, clips)
        .OnClipEvent(ReactionEnd, &receiver, [&receiver] { receiver.ActivateHeart(); });
}

Model ChestBody() {
    // The parts are laid out around the box's centre, then raised by half its height, 0.275, so
    // that the base rests at y = 0 and the top is at 0.55, where the lid is hung.
    return Model{
        RoundedBox(ChestSize, 0.05f).Faceted().Paint(Palette::DarkWood, Palette::Wood),
        Box({0.16f, ChestSize.y, ChestSize.z + 0.06f}).At({0.4f, -0.01f, 0}).Paint(Palette::Gold).Paired(),
        Box({ChestSize.x + 0.06f, 0.1f, ChestSize.z + 0.05f}).At({0, 0.21f, 0}).Paint(Palette::Bronze),
        Dome(1, 6, 2).Scale({0.48f, 0.2f, 0.32f}).At({0, 0.26f, 0}).Faceted().Paint(0xFFE866)}
        .At({0, ChestSize.y / 2, 0});
}

/// Hinged at the origin; it shuts toward +Z.
Model ChestLid() {
    // Seven points, 30 degrees apart, trace a half ellipse: for a radius of 0.4 it is 0.8 wide and
    // 0.34 high. The turn about Y then lays the extruded length along X, the chest's width.
    const auto vault = [](float radius, float length) {
        std::vector<Vec2> arch;
        for (int step = 0; step <= 6; ++step) {
            arch.push_back(radius * Vec2(std::cos(step * Pi / 6), 0.85f * std::sin(step * Pi / 6)));
        }
        return Extrusion(arch, length).Turn({0, 90, 0});
    };
    const float radius = ChestSize.z / 2;
    // The vault is centred on z = 0, from -0.4 to 0.4. The closing shift by the radius brings its
    // back edge to z = 0, the line on which the lid turns.
    return Model{vault(radius, ChestSize.x).Paint(Palette::Wood),
                 vault(radius + 0.04f, 0.16f).At({0.4f, 0.005f, 0}).Paint(Palette::Gold).Paired(),
                 RoundedBox({0.28f, 0.34f, 0.12f}, 0.04f).At({0, 0, radius + 0.02f}).Paint(Palette::Gold),
                 Box({0.07f, 0.14f, 0.02f}).At({0, -0.02f, radius + 0.085f}).Paint(Palette::Ink)}
        .At({0, 0, radius});
}

void BuildChest(SceneObject& root) {
    static const MeshPtr bodyMesh = ChestBody().ToMesh();
    static const MeshPtr lidMesh = ChestLid().ToMesh();
    static const auto clips = PickupClips(
        AnimationClip::Loop(1.6f)
            .Move("", {{0.6f, Vec3(0)}, {0.75f, {0, 0.25f, 0}}, {0.9f, Vec3(0), KeyEase::Accelerate}})
            .Rotate("", {{0.6f, Vec3(0)}, {0.7f, {0, 0, 8}}, {0.8f, {0, 0, -8}}, {0.9f, Vec3(0)}}),
        AnimationClip::Once(0.4f).Hop("", 0.7f).Swing("", {0, 0, 12}, 2).Pulse("", Vec3(0.25f), 0.5f));

    SceneObject& model = root.AddChild("Model");
    // The lock is on the +Z side of the mesh; the half turn brings it round to the root's -Z.
    model.GetTransform().SetLocalEulerAngles({0, 180, 0});
    const MaterialPtr paint = Material::Create("Chest");
    model.AddComponent<MeshRenderer>(bodyMesh, paint);
    // Top back edge of the body, at z = -0.4. The lid mesh reaches 0.8 forward from its hinge, so
    // it ends flush at z = 0.4.
    SceneObject& lid = model.AddChild("Lid", {0, ChestSize.y, -ChestSize.z / 2});
    lid.AddComponent<MeshRenderer>(lidMesh, paint);

    auto& receiver = model.AddComponent<CollectableItemEventReceiver>();
    // Captured by value below, because the lambda outlives this local variable.
    const Ref<Transform> cover = lid.GetTransform();
    MakeCollectable(root, CollectableItemType::Chest, ParticleColors::Yellow, model, clips)
        .OnClipEvent(ReactionEnd, &receiver, [&receiver, cover] { receiver.OpenChest(cover); });
}

}  // namespace

// A ball with its poles on Z, whose equator is drawn out into the heart curve.
Model HeartModel() {
    // The angle is measured from +Y. At 0 the curve gives y = 13 - 5 - 2 - 1 = 5, the notch; at
    // 180 degrees it gives -13 - 5 + 2 - 1 = -17, the tip. The cube keeps the sine's sign, so the
    // left half mirrors the right.
    const auto toHeart = [](Vec3 point) {
        const float angle = std::atan2(point.x, point.y);
        const Vec2 outline(
            16 * std::pow(std::sin(angle), 3.f),
            13 * std::cos(angle) - 5 * std::cos(2 * angle) - 2 * std::cos(3 * angle) - std::cos(4 * angle));
        // Dividing by 31 makes the outline, 32 wide, about one unit across. The distance from the
        // Z axis shrinks the curve towards the poles, where it closes to a point.
        return Vec3(outline / 31.f * glm::length(Vec2(point)), point.z * 0.22f);
    };
    // The turn must precede Deform, which expects the poles on Z. The heart then spans roughly
    // -0.55 to 0.38 in height, and the lift of 0.08 centres it.
    return Sphere(1, 20, 6).Turn({90, 0, 0}).Deform(toHeart).At({0, 0.08f, 0}).Paint(0xE3173E, 0xFF5C7A);
}

void RegisterPickups() {
    Templates::Register("Heart", BuildHeart);
    Templates::Register("Chest", BuildChest);
}
