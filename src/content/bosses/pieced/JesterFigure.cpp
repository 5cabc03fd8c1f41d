/*
 * Models a clockwork jester as ten separate pieces and assembles the whole figure out of them, so
 * that a worn piece and a loose one share a single source. Each piece names its bone and keeps its
 * theme-coloured and self-coloured parts in two slots. `Plain` sorts those slots into skin and
 * gear around the peg and adds a bone for the key and three clips, and `Armored` lays the armour
 * of the same pieces over that. `Toy` sets the proportions for models and clips alike.
 */
#include "content/bosses/pieced/JesterFigure.h"

#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace JesterFigure {
namespace {

constexpr Humanoid Toy{.legLength = 1,
                       .legRadius = 0.2f,
                       .torso = {0.62f, 0.8f, 0.55f},
                       .chest = 1.2f,
                       .headRadii = {0.66f, 0.58f, 0.6f},
                       .armLength = 0.95f,
                       .armRadius = 0.16f};
// Both the key's bone and its model are placed here. If the two drifted apart, the key would swing
// round in a circle instead of turning on its shaft.
constexpr Vec3 KeyHole{0, 1.95f, -0.45f};

constexpr std::uint32_t Maple = 0xF2C688;
constexpr std::uint32_t Sunny = 0xFFD93B;
constexpr std::uint32_t Sky = 0x2FC4F5;
constexpr std::uint32_t Tin = 0x9FB4DA;
constexpr std::uint32_t Grape = 0x6A3FD6;

/// `tinted` takes the theme's colour, and `painted` keeps its own.
Model TwoTone(const Model& tinted, const Model& painted) {
    // `Plain` picks out slots 0 and 1 by number, so a triangle put in another slot would vanish
    // from the whole figure.
    return {tinted.Slot(0), painted.Slot(1)};
}

Model Spike(float radius, float length) {
    return Lathe({{radius, 0}, {0, length}}, 4).Paint(Palette::Gold);
}

Model Plate(const Model& shape) {
    return shape.Paint(Palette::DarkIron, Tin);
}

Piece Leg() {
    const Vec3 knee{Toy.Hip().x + 0.06f, 0.58f, 0.04f};
    const Vec3 foot{knee.x + 0.04f, 0, 0.14f};
    // The profile is 1 wide and 1 high and is scaled about its base, so the sole stays at height 0
    // when the shoe is put at the foot.
    const Model shoe = Lathe({{0, 0}, {1, 0}, {0.85f, 0.7f}, {0, 1}}, 7, 80).Scale({0.33f, 0.4f, 0.52f});
    const Model wood{Limb(foot + Vec3(0, 0.2f, -0.14f), Toy.Hip(), 0.16f, 0.2f).Paint(Maple),
                     Sphere(0.13f, 5, 3).At(foot + Vec3(0, 0.3f, 0.46f)).Paint(Sunny)};
    const Model greave{Plate(Lathe({{0, -0.3f}, {0.36f, -0.3f}, {0.27f, 0}, {0.35f, 0.26f}, {0, 0.3f}}, 6)),
                       Spike(0.13f, 0.34f).Turn({80, 0, 0}).At({0, 0.05f, 0.24f})};
    return {"RightLeg", Group::Leg, "LegR", TwoTone(shoe.At(foot), wood), greave.At(knee)};
}

Piece Arm() {
    const Vec3 shoulder = Toy.Shoulder();
    const Vec3 along = Normalized(Toy.Hand() - shoulder);
    const Model mitten{Sphere(0.33f, 7, 5).At(Toy.Hand()), Sphere(0.25f, 6, 4).At(shoulder)};
    const Model wood{
        Tube({{shoulder, 0.15f}, {Toy.Hand(), 0.15f}}, 6).Paint(Maple),
        Cylinder(0.27f, 0.12f, 6).Toward(along).At(Toy.Hand() - along * 0.3f).Paint(Palette::White)};
    const Model pauldron{Plate(Lathe({{0, -0.1f}, {0.5f, -0.1f}, {0.38f, 0.24f}, {0, 0.38f}}, 7, 70)),
                         Spike(0.15f, 0.5f).At({0, 0.3f, 0})};
    return {"RightArm", Group::Arm, "ArmR", TwoTone(mitten, wood),
            pauldron.Turn({0, 0, -42}).At(shoulder + along * 0.2f)};
}

// Model, armour and bone name are mirrored together; if the bone were left as it is, the left limb
// would follow the right one's motion.
Piece OtherSide(const Piece& right, std::string name) {
    return {std::move(name), right.group, MirroredBoneName(right.bone), right.model.Mirrored(),
            right.armor.Mirrored()};
}

// These pieces have no armour, so a tuned health above 0 is refused for them. Their heights are
// 0.28 and 0.27 apart and their radii shrink by 0.09, which makes a tapering stack.
Piece StackingRing(std::string name, float y, float radius, std::uint32_t color) {
    return {std::move(name), Group::Body, "Body",
            Torus(radius, 0.2f, 12, 5).At({0, y, 0}).Paint(color).Slot(1)};
}

Piece Chest() {
    constexpr Vec3 Middle{0, 1.95f, 0};
    const Model barrel = Lathe({{0, -0.3f}, {0.5f, -0.26f}, {0.6f, 0.05f}, {0.42f, 0.3f}, {0, 0.33f}}, 8, 90);
    const Model ruff = Lathe({{0.16f, 0.2f}, {0, 0.78f}}, 4).Turn({92, 0, 0}).At({0, 0.33f, 0}).Ring(8);
    const Model cuirass{
        Plate(Lathe({{0, -0.62f}, {0.86f, -0.62f}, {0.68f, -0.3f}, {0.7f, 0.08f}, {0.46f, 0.32f}}, 8, 30)),
        Spike(0.2f, 0.3f).Turn({80, 0, 0}).At({0, -0.22f, 0.62f})};
    return {"Chest", Group::Body, "Body", TwoTone(barrel, ruff.Paint(Palette::White)).At(Middle),
            cuirass.At(Middle)};
}

Piece Key() {
    const Model bow = Torus(0.24f, 0.09f, 7, 4).At({0.3f, 0, -0.75f});
    const Model shaft = Tube({{{}, 0.09f}, {{0, 0, -0.8f}, 0.09f}, {{0, 0, -0.85f}, 0}});
    return {"WindingKey", Group::Body, "Key",
            Model{bow.Paired(), shaft}.Paint(Palette::Gold).At(KeyHole).Slot(1)};
}

Piece Noggin() {
    const Head head = Toy.GetHead();
    const Face::EyeStyle eyes{.size = 0.27f, .spacing = 0.38f, .pupil = 0.5f, .white = Sky};
    const Vec3 bell{1.75f, 0.85f, -0.2f};
    // One tip goes into the tinted part as it is and its mirror image into the painted part, which
    // gives a hat of two colours.
    const Model hatTip = Tube({{{0.3f, 0.6f, -0.3f}, 0.5f},
                               {{0.9f, 1.3f, -0.3f}, 0.33f},
                               {{1.5f, 1.35f, -0.25f}, 0.17f},
                               {bell, 0.05f}});
    const Model face{Face::Eyes(eyes), Face::Brows(eyes, 24), Face::Grin(0.5f).At({0, -0.04f, 0}),
                     Face::Spot({0.78f, -0.24f}, Vec2(0.16f), Palette::Tongue, 0, 6).Paired()};
    const Model painted{head.Ball(12, 7).Paint(Palette::Ivory), head.Wrap(face),
                        head.Wear(Sphere(0.2f, 6, 4).At({0, 0.12f, 1.05f})).Paint(Palette::Crimson),
                        head.Wear(hatTip.Mirrored()).Paint(Grape),
                        head.Wear(Sphere(0.24f, 6, 4).At(bell).Paired()).Paint(Palette::Gold)};
    const Model crest =
        Extrusion({{-0.75f, 0.7f}, {0.4f, 0.9f}, {0.5f, 1.9f}, {-0.2f, 2}, {-1.1f, 1.5f}}, 0.2f);
    // Scaling works from the origin, so the cap is first brought there and then taken back. Scaled
    // in place, a cap on a head centred at height 3 would lift to 3.36.
    const Model helm{Plate(head.Cap(78, 36).At(-head.center).Scale(1.12f).At(head.center)),
                     head.Wear(crest.Turn({0, -90, 0})).Paint(Palette::Bronze, Palette::Gold)};
    return {"Noggin", Group::Body, "Head", TwoTone({head.Cap(66, 36), head.Wear(hatTip)}, painted), helm};
}

// A whole turn for each pass of the clip brings the key back to its first angle, so a loop shows
// no jump.
AnimationClip Wound(AnimationClip clip) {
    return clip.Spin("Key", {0, 0, 360});
}

AnimationClip March() {
    return StockClips::Walk(Toy,
                            {.seconds = 0.8f, .stride = 34, .armSwing = 38, .waddle = 7, .bounce = 0.03f})
        .Rotate("Head", {-6, 0, 0});
}

/// On one leg. Either may be the one that is left, so both move under the middle.
AnimationClip Pogo() {
    // Each leg shifts inward by 70% of its hip's distance from the middle, so one that is left
    // alone stands only 30% of that distance off centre.
    return AnimationClip::Loop(1.2f)
        .Hop("Body", 0.6f)
        .Pulse("", {0.05f, -0.08f, 0.05f}, 1, -0.25f)
        .Swing("Body", {6, 0, 9})
        .Move("LegR", {-Toy.Hip().x * 0.7f, 0, 0})
        .Swing("LegR", {28, 0, 0})
        .Mirror("LegR", "LegL")
        .Rotate("ArmR", {0, 0, 50})
        .Swing("ArmR", {0, 0, 28}, 2)
        .Mirror("ArmR", "ArmL", 0.25f)
        .Rotate("Head", {-14, 0, 0})
        .Swing("Head", {0, 0, -10}, 1, 0.1f);
}

/// On its belly, with its chin up. It heaves, so that it still seems to move itself without arms.
AnimationClip Crawl() {
    // The head tips back 78 degrees on a body pitched forward 66, so the face ends 12 degrees
    // above level. The arms run half a cycle apart and so pull in turn.
    return AnimationClip::Loop(1.1f)
        .Move("Body", {0, -0.68f, -0.2f})
        .Rotate("Body", {66, 0, 0})
        .Hop("Body", 0.16f, 2)
        .Sway("Body", {0, 0, 0.1f}, 2)
        .Swing("Body", {0, 10, 0})
        .Rotate("Head", {-78, 0, 0})
        .Swing("Head", {0, 0, 9}, 1, 0.1f)
        .Rotate("ArmR", {-125, 0, 0})
        .Swing("ArmR", {42, 0, 0})
        .Swing("ArmR", {0, 0, 16}, 1, 0.25f)
        .Mirror("ArmR", "ArmL", 0.5f);
}

// Works on its own copy, so the shared piece keeps its triangles. The vertices stay, even those
// that no triangle uses any longer.
Model InSlot(Model model, int slot) {
    std::erase_if(model.triangles, [slot](const Model::Triangle& triangle) { return triangle.slot != slot; });
    return model;
}

}  // namespace

// Built on first use and kept for good, so references to its elements stay valid. The names are
// also the keys that tuning uses under "pieceHealth".
const std::vector<Piece>& Pieces() {
    static const std::vector<Piece> pieces{Leg(),
                                           OtherSide(Leg(), "LeftLeg"),
                                           Arm(),
                                           OtherSide(Arm(), "LeftArm"),
                                           StackingRing("LowRing", 1.06f, 0.62f, Grape),
                                           StackingRing("MiddleRing", 1.34f, 0.53f, Sky),
                                           StackingRing("HighRing", 1.61f, 0.44f, Sunny),
                                           Chest(),
                                           Key(),
                                           Noggin()};
    return pieces;
}

Model Peg() {
    return Lathe({{0, 0.85f}, {0.42f, 0.92f}, {0.42f, 1.05f}, {0.2f, 1.12f}, {0.2f, 2.3f}, {0, 2.35f}}, 7)
        .Paint(Palette::Wood, Maple)
        .On("Body")
        .Slot(1);
}

FigureDesign Plain() {
    FigureDesign design = Toy.Design();
    design.skeleton.push_back({"Key", "Body", KeyHole});
    design.skinColor = Color::Hex(0xF0423C);
    // This replaces the gear, so it has to come before the loop that adds to it. The key's bone,
    // likewise, is in place before a piece is bound to it.
    design.gear = Peg();
    for (const Piece& piece : Pieces()) {
        design.skin.Add(InSlot(piece.model, 0).On(piece.bone));
        design.gear.Add(InSlot(piece.model, 1).On(piece.bone));
    }
    design.states = {StateFor(AnimationType::BossNormal, Wound(March())),
                     StateFor(AnimationType::BossJump, Wound(Pogo())),
                     StateFor(AnimationType::BossCrawl, Wound(Crawl()))};
    return design;
}

FigureDesign Armored() {
    FigureDesign design = Plain();
    for (const Piece& piece : Pieces()) design.gear.Add(piece.armor.On(piece.bone));
    return design;
}

}  // namespace JesterFigure
