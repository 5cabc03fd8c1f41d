/*
 * Assembles the yard and the base from the meshes of `Rampart`, and gives them their colliders,
 * pennants, contact zone and health bar. The yard is an object of its own, while all the rest
 * hangs under the base and moves with it. `BuildBase` hands the controller the wall's renderer,
 * the zone's transform and the bar's fill, which are the parts it works on. Meshes are function
 * statics, built at the first call and shared by later ones.
 */
#include "content/base/Base.h"

#include "content/base/Rampart.h"
#include "content/figures/Palette.h"
#include "content/pickups/Pickups.h"
#include "flow/base/BaseController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/render/DrawItems.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace {

constexpr Bounds ContactZone{{-4, 0, -1}, {4, 4, 1.2f}};
constexpr Vec2 BarSize{5.6f, 0.24f};

// The box reaches 2 units down from `topY`, so its upper face is the surface to stand on and its
// thickness stays below.
void MakeGround(SceneObject& object, float topY, float backZ, float frontZ) {
    const Bounds solid{{-Rampart::HalfWidth, topY - 2, backZ}, {Rampart::HalfWidth, topY, frontZ}};
    object.layer = Layers::Ground;
    object.AddComponent<BoxCollider>(solid.Size(), solid.Center());
}

void AddPennants(SceneObject& base) {
    static const MeshPtr mesh = Rampart::Pennant().ToMesh();
    static const auto flutter = AnimationSet::Create(
        {{"Flutter", AnimationClip::Loop(2.4f).Swing("", {0, 16, 0}, 2).Swing("", {8, 0, 5}, 3)}});
    for (const float side : {-1.f, 1.f}) {
        SceneObject& pennant = base.AddChild("Pennant", Rampart::PennantPosition(side));
        // The angles are mirrored by side, and the right pennant is also turned half round, so
        // that both fly outward from their poles.
        pennant.GetTransform().SetLocalEulerAngles({-side * 35, side > 0 ? 180 : 0, 0});
        pennant.AddComponent<MeshRenderer>(mesh, Material::Create("Pennant"));
        pennant.AddComponent<Animator>(flutter).Play("Flutter", side > 0 ? 0.4f : 0);
    }
}

// The collider sits on a child, but its listener is the base, so contacts are reported there,
// where the controller is. The child's transform is returned for the controller to keep.
Transform& AddContactZone(SceneObject& base) {
    SceneObject& pivot = base.AddChild("Contact zone");
    auto& zone = pivot.AddComponent<BoxCollider>(ContactZone.Size(), ContactZone.Center());
    zone.isTrigger = true;
    zone.listener = base;
    return pivot.GetTransform();
}

/// Shows between the rail and the upgrade cards, tipped toward the camera. Returns the fill, which grows from
/// its left end.
Transform& AddHealthBar(SceneObject& base) {
    // The box's top is at 0 and the dark red strip lies 0.005 above it, so the two do not share a
    // plane. The box is 0.2 longer and 0.18 deeper than the strip, which leaves a rim of 0.1 at
    // the ends and 0.09 along the sides.
    static const MeshPtr frame = Model{RoundedBox({BarSize.x + 0.2f, 0.14f, BarSize.y + 0.18f}, 0.06f)
                                           .At({0, -0.07f, 0})
                                           .Paint(Palette::Ink),
                                       Plane(BarSize).At({0, 0.005f, 0}).Paint(0x7A2438)}
                                     .ToMesh();
    // Moved right by half its length, so that its left end is at the origin and scaling in x keeps
    // that end still. It spans 0 to 5.6; at half scale it spans 0 to 2.8.
    static const MeshPtr fill =
        Model{Plane(BarSize).Paint(0x3FDB4F),
              Plane({BarSize.x, BarSize.y * 0.3f}).At({0, 0.005f, BarSize.y * 0.27f}).Paint(0x9CF78A)}
            .At({BarSize.x / 2, 0, 0})
            .ToMesh();
    // The larger dark heart shows round the smaller one as its outline. They are modelled upright,
    // and the turn lays them flat on the bar.
    static const MeshPtr badge = Model{HeartModel().Scale({0.74f, 0.74f, 0.2f}).Paint(Palette::Ink),
                                       HeartModel().Scale({0.56f, 0.56f, 0.4f}).At({0, 0, -0.05f})}
                                     .Turn({90, 0, 0})
                                     .ToMesh();
    // The launcher's winch and a drawn spear pass through the bar's plane; it is read over both. Without
    // depth its parts are drawn in the order of their sort orders: frame, fill, heart.
    const MaterialPtr paint = Material::Create("Health bar");
    paint->unlit = true;
    paint->zTest = false;
    paint->zWrite = false;
    const auto show = [&](SceneObject& part, const MeshPtr& mesh, int layer) {
        auto& renderer = part.AddComponent<MeshRenderer>(mesh, paint);
        renderer.castsShadows = false;
        renderer.sortOrder = SortOrder::AboveAll + layer;
    };

    SceneObject& bar = base.AddChild("Health bar", HealthBarPosition);
    bar.GetTransform().SetLocalEulerAngles({-24, 0, 0});
    bar.GetTransform().SetLocalScale(Vec3(0.95f));  // Nearer the camera than the deck, so as large as on it.
    show(bar, frame, 0);
    // Puts the fill's origin at the bar's left end, -2.8, so a full bar covers -2.8 to 2.8 and a
    // half one ends at 0. Its mesh and this place must change together.
    SceneObject& level = bar.AddChild("Fill", {-BarSize.x / 2, 0.012f, 0});
    show(level, fill, 1);
    show(bar.AddChild("Heart", {-BarSize.x / 2 - 0.25f, 0.06f, 0}), badge, 2);
    return level.GetTransform();
}

}  // namespace

void BuildBase() {
    static const MeshPtr yardMesh = Rampart::Yard().ToMesh();
    static const MeshPtr masonry = Rampart::Masonry().ToMesh();
    static const MeshPtr fittings = Rampart::Fittings().ToMesh();

    // Apart from the base, which sinks into it when it falls.
    SceneObject& yard = SceneObject::Create("Yard");
    yard.AddComponent<MeshRenderer>(yardMesh, Material::Create("Yard")).castsShadows = false;
    // This ground also runs beneath the wall, from the yard's back to the field, so it is still
    // there when the base sinks.
    MakeGround(yard, Rampart::YardY, Rampart::YardBackZ, Rampart::FieldZ);

    SceneObject& base = SceneObject::Create("Base");
    SceneObject& wall = base.AddChild("Wall");
    MakeGround(wall, Rampart::DeckY, Rampart::BackZ, Rampart::FrontZ);
    base.AddChild("Fittings")
        .AddComponent<MeshRenderer>(fittings, Material::Create("Fittings"))
        .castsShadows = false;
    AddPennants(base);

    auto& controller = base.AddComponent<BaseController>();
    // The controller gets the masonry's renderer only. The fittings are a separate child with
    // their own renderer and material, so a change to this one does not touch them.
    controller.baseGroundRenderer = wall.AddComponent<MeshRenderer>(masonry, Material::Create("Masonry"));
    controller.interactColliderPivot = AddContactZone(base);
    controller.healthBar = AddHealthBar(base);
}
