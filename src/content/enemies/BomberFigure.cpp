/*
 * Builds a squat torch bearer with mismatched pupils, and the lit bomb it carries on its back.
 * Design gives the body, the gear, both faces and the states, with its own walk in front of the
 * shared attack and burning. AddBomb needs a finished rig, because it hangs the bomb from the
 * "Body" bone. The bomb's meshes and fizzing clip are shared by all bombers, but each bomb gets
 * its own materials.
 */
#include "content/enemies/EnemyFigures.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/animation/Animator.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/SceneObject.h"

using namespace Shapes;

namespace BomberFigure {

namespace {

constexpr Humanoid Sapper{
    .legLength = 0.26f, .torso = {0.26f, 0.22f, 0.22f}, .headRadii = {0.33f, 0.28f, 0.3f}, .stoop = 0.2f};
constexpr float BombRadius = 0.42f;

Model Goggles() {
    // The pale disc is 0.11 smaller than the gold one in both radii, which leaves an even gold
    // rim.
    const Model lens{Face::Spot({}, {0.4f, 0.42f}, Palette::Gold, 1),
                     Face::Spot({}, {0.29f, 0.31f}, 0xE6FFFF, 2)};
    return lens.At({0.42f, 0.12f, 0.02f}).Paired();
}

/// One looks up and the other down.
Model WildPupils() {
    // Both spots are written out, since a mirrored pair would have equal sizes and heights.
    return {Face::Spot({0.38f, 0.19f}, Vec2(0.1f), Palette::Ink, 4, 5),
            Face::Spot({-0.38f, 0.06f}, Vec2(0.15f), Palette::Ink, 4, 5)};
}

Model Bomb() {
    // The neck starts at 0.38. At its radius of 0.12 the ball's surface is about 0.40 high, so the
    // joint is sunk and shows no gap.
    const Model neck =
        Lathe({{0.12f, BombRadius - 0.04f}, {0.12f, BombRadius + 0.09f}, {0, BombRadius + 0.09f}}, 6);
    const Model fuse = Tube({{{0, BombRadius, 0}, 0.035f},
                             {{0.02f, BombRadius + 0.2f, 0}, 0.035f},
                             {{0.12f, BombRadius + 0.28f, 0}, 0.03f}},
                            3);
    const Model ball = Sphere(BombRadius, 10, 7).Paint(0x15131F, 0x474A66);
    return Model{ball, neck.Paint(Palette::Gold), fuse.Paint(Palette::Ivory)}.Turn({0, 0, -12});
}

Model Spark() {
    const Model ray =
        Polygon({{-0.05f, 0}, {0.05f, 0}, {0, 0.2f}}).Paint(0xFFFBD0, 0xFF8A1A).Turn({-90, 0, 0});
    return ray.Ring(6);
}

}  // namespace

FigureDesign Design() {
    const Head head = Sapper.GetHead();
    FigureDesign design = Sapper.Design();
    design.skinColor = Color::Hex(0xF0423C);
    design.skin = {head.Ball(8, 6), Sapper.Torso(6).Paint(Palette::Shade), Sapper.Arm(4).Paired(),
                   Sapper.Leg(4).Paint(Palette::Shade).Paired()};
    design.gear = {Sapper.Belt(-0.7f, -0.1f, 1.05f, 6).Paint(Palette::Gold),
                   Sapper.Boot(5).Paint(Palette::Ink).Paired(),
                   Sapper.Hold(Gear::Torch(0.55f).Turn({0, 0, -22})), head.Wrap(Goggles())};
    design.face = head.Wrap({WildPupils(), Face::Grin(0.48f).At({0, -0.06f, 0})});
    design.deadFace = head.Wrap({Face::DeadEyes({.size = 0.22f}).At({0.f, 0.04f, 0.04f}), Face::Gasp()});
    EnemyFigures::AddFighterStates(
        design, Sapper,
        StateFor(AnimationType::EnemyBomb,
                 StockClips::Walk(Sapper, {.seconds = 0.6f, .armSwing = 20, .lean = 8, .waddle = 10})
                     .Rotate("ArmR", {0, 0, 25})));
    return design;
}

SceneObject& AddBomb(const Rig& bomber) {
    // A dropped bomb falls this far, which must leave it resting on the road.
    constexpr float Fall = 0.6f;
    static const MeshPtr mesh = Bomb().ToMesh();
    static const MeshPtr sparkMesh = Spark().ToMesh();
    // The six rays stand 60 degrees apart and the spin is a multiple of that, so the star looks
    // the same when the loop restarts.
    static const auto fizz = AnimationSet::Create(
        {{"Fizz", AnimationClip::Loop(0.5f).Spin("", {0, 120, 0}).Pulse("", Vec3(0.3f), 4)}});

    // The centre starts at 0.94. After the fall of 0.6 it is at 0.34, which is the radius less
    // 0.08.
    SceneObject& bomb = bomber.Attach("Body", "Bomb", {0, Fall + BombRadius - 0.08f, -0.44f});
    const MaterialPtr iron = Material::Create("Bomb");
    iron->glossiness = 0.9f;
    bomb.AddComponent<MeshRenderer>(mesh, iron);

    // The fuse ends at (0.12, 0.7) before Bomb tilts it by 12 degrees, which brings it to about
    // (0.26, 0.66), so a change to the fuse or the tilt has to move this point too.
    SceneObject& spark = bomb.AddChild("Spark", {0.27f, BombRadius + 0.27f, 0});
    const MaterialPtr glow = Material::Create("Spark");
    glow->unlit = true;
    spark.AddComponent<MeshRenderer>(sparkMesh, glow);
    spark.AddComponent<Animator>(fizz);
    return bomb;
}

}  // namespace BomberFigure
