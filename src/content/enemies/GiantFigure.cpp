/*
 * Builds a helmeted ogre with a club, and the shield that it holds in front. The shield is made
 * twice: as one whole mesh, and as five equal slices that together cover the same circle.
 * AddShield puts the whole one first and shows it, and adds the slices behind it, switched off.
 * The meshes use slot 0 for paint and slot 1 for metal, and Show supplies the materials in that
 * order.
 */
#include "content/enemies/EnemyFigures.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/shapes/Shapes.h"
#include "platform/scene/SceneObject.h"

using namespace Shapes;

namespace GiantFigure {

namespace {

constexpr Humanoid Ogre{.legLength = 0.44f,
                        .legRadius = 0.15f,
                        .torso = {0.44f, 0.5f, 0.38f},
                        .chest = 1.18f,
                        .headRadii = {0.4f, 0.37f, 0.37f},
                        .stoop = 0.16f,
                        .armLength = 0.5f,
                        .armRadius = 0.135f};
constexpr float ShieldRadius = 0.56f;
constexpr int ShieldSides = 10;
// Sets both the angle of one slice and the number of slices placed, so they always close the
// circle.
constexpr int ShieldPieces = 5;

Model Helmet(const Head& head) {
    // The spike is lifted to the crown before it is turned, so the turn carries it backwards over
    // the head instead of tilting it on the spot.
    const Model spike = Lathe({{0.24f, 0}, {0, 0.7f}}, 5).At({0, 1, 0}).Turn({-20, 0, 0});
    return {head.Cap(62, 24, 8).Paint(Palette::DarkIron, Palette::Iron),
            head.Wear(spike).Paint(Palette::Gold)};
}

Model Tusk(const Head& head) {
    return head.Wear(Lathe({{0.14f, 0}, {0, 0.55f}}, 4).Turn({22, 0, -22}).At({0.4f, -0.35f, 0.85f}))
        .Paint(Palette::Ivory);
}

Model Pauldron() {
    // Dome and spike are tilted together at the origin, then moved to the shoulder. Bound to the
    // arm bone, they follow the arm as it swings.
    return Model{Dome(0.25f, 6, 2).Paint(Palette::DarkIron, Palette::Iron),
                 Lathe({{0.08f, 0.2f}, {0, 0.44f}}, 4).Paint(Palette::Steel)}
        .Turn({0, 0, -32})
        .At(Ogre.Shoulder() + Vec3(0.02f, 0.02f, 0))
        .On("ArmR");
}

/// The left arm stays out in front, behind the shield.
AnimationClip Trudge() {
    return StockClips::Walk(Ogre,
                            {.seconds = 0.95f, .stride = 32, .armSwing = 14, .waddle = 7, .bounce = 0.03f})
        .Rotate("ArmL", {-30, 65, 0})
        .Rotate("ArmR", {-10, -25, 0});
}

Model Shield() {
    // The paint begins at radius 0.78 and height 0.16, just where the rim ends, so the two meet in
    // one edge. All is built for a radius of 1, then scaled, and turned to face forwards.
    const Model paint = Lathe({{0.78f, 0.16f}, {0, 0.24f}}, ShieldSides);
    const Model rim = Lathe({{0, -0.08f}, {1, 0}, {0.78f, 0.16f}}, ShieldSides).Paint(Palette::Steel);
    const Model boss = Lathe({{0.32f, 0.18f}, {0, 0.6f}}, 6).Paint(Palette::Gold);
    return Model{paint, rim.Slot(1), boss.Slot(1)}.Scale(ShieldRadius).Turn({90, 0, 0});
}

/// A solid slice of the shield, pointing up from the shield's middle.
Model ShieldPiece() {
    // A slice reaches 36 degrees to either side of straight up, so five of 72 degrees fill the
    // circle. For the full radius of 0.56 the right corner is at about (0.33, 0.45).
    const auto slice = [](float radius, float depth) {
        const Vec2 corner = radius * Vec2(std::sin(Pi / ShieldPieces), std::cos(Pi / ShieldPieces));
        return Extrusion({{0, 0}, corner, {0, radius}, {-corner.x, corner.y}}, depth);
    };
    // The paint stands a little way out, so that the two slices share no face.
    return Model{slice(ShieldRadius * 0.7f, 0.12f).At({0, 0.04f, 0}),
                 slice(ShieldRadius, 0.07f).Paint(Palette::Steel).Slot(1)}
        .At({0, -ShieldRadius / 2, 0});
}

void Show(SceneObject& object, const MeshPtr& mesh) {
    object.AddComponent<MeshRenderer>(
        mesh,
        std::vector{Material::Create("Paint", Color::Hex(Palette::Crimson)), Material::Create("Metal")});
}

}  // namespace

FigureDesign Design() {
    const Head head = Ogre.GetHead();
    const Face::EyeStyle eyes{.size = 0.23f, .spacing = 0.34f, .white = 0xFFEE8A};
    FigureDesign design = Ogre.Design();
    design.skinColor = Color::Hex(0xF0423C);
    design.skin = {head.Ball(), Ogre.Torso().Paint(Palette::Shade), Ogre.Arm().Paired(),
                   Ogre.Leg().Paint(Palette::Shade).Paired()};
    design.gear = {Helmet(head),
                   Tusk(head).Paired(),
                   Pauldron().Paired(),
                   Ogre.Belt(-0.95f, -0.25f, 1.1f).Paint(Palette::Leather),
                   Ogre.Boot(5).Paint(Palette::DarkIron).Paired(),
                   Ogre.Hold(Gear::Club(1.1f).Turn({0, 0, 12}))};
    design.face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 18), Face::Grin(0.42f)});
    design.deadFace = head.Wrap({Face::DeadEyes(eyes), Face::Gasp()});
    EnemyFigures::AddFighterStates(design, Ogre, StateFor(AnimationType::NormalRun, Trudge()));
    return design;
}

SceneObject& AddShield(const Rig& giant) {
    // The tilt is part of this mesh, so the shield object and its slices stay upright.
    static const MeshPtr whole = Shield().Turn({-14, 0, 0}).ToMesh();
    static const MeshPtr piece = ShieldPiece().ToMesh();
    // The shield hangs from the body, not from the left arm, so the arm's swing doesn't shake it.
    // Trudge poses the arm to match.
    SceneObject& shield = giant.Attach("Body", "Shield", {-0.22f, 0.72f, 0.68f});
    Show(shield.AddChild("Whole"), whole);
    for (int i = 0; i < ShieldPieces; ++i) {
        const Quat turn = FromEuler({0, 0, 360.f * i / ShieldPieces});
        // ShieldPiece moved the slice down by half the radius to centre it, and this moves it out
        // again along its own direction. Slice 1 is turned by 72 degrees and sits at about (-0.27,
        // 0.09).
        SceneObject& part = shield.AddChild("Piece", turn * Axis::Up * (ShieldRadius / 2));
        part.GetTransform().SetLocalRotation(turn);
        part.layer = Layers::Debris;
        // GiveShield tells the slices from the whole shield by their being inactive, so this has
        // to be set before it runs.
        part.SetActive(false);
        Show(part, piece);
    }
    return shield;
}

}  // namespace GiantFigure
