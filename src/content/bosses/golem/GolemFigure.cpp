/*
 * Models the golem out of rocks, animates it, and gathers both into one design. Each helper
 * returns a painted piece placed by the proportions in Body and tied to the bone that carries it.
 * Arms and legs are modelled for the right side alone; Paired adds the left in the models, and
 * Mirror does so in the smash. The clips also raise named events at set moments, so their timing
 * drives the attacks as well as the looks.
 */
#include "content/bosses/golem/GolemFigure.h"

#include "content/bosses/Rubble.h"
#include "content/bosses/Throwers.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;
using Rubble::Rock;

namespace GolemFigure {

namespace {

constexpr std::uint32_t Moss = 0x6FCB3C;
constexpr std::uint32_t Ember = 0xFFD43B;

Model Boulder(Vec3 radii, int variant) {
    return Rock(radii, variant, 8, 5).Paint(DarkClay, Clay);
}

Model Mossy(Vec3 radii, int variant) {
    // The height is measured in the boulder's own space, before the caller moves it. With a radius
    // of 0.44, moss starts about 0.3 above the middle.
    return Boulder(radii, variant).PaintWhere(Moss, [=](Vec3 at) { return at.y > radii.y * 0.68f; });
}

Model Trunk() {
    // The boulders overlap so that no gap shows at the waist: the upper one reaches down to about
    // -0.44, the lower one up to about 0.04.
    return Model{Boulder({0.9f, 0.72f, 0.72f}, 0).At({0, 0.28f, 0}),
                 Boulder({0.66f, 0.46f, 0.54f}, 1).At({0, -0.42f, 0})}
        .At(Body.Center())
        .On("Body");
}

Model Arm() {
    const Model knuckle = Rock(Vec3(0.16f), 2, 5, 3).Paint(Clay);
    const Model fist{Boulder({0.46f, 0.5f, 0.48f}, 3), knuckle.At({-0.22f, -0.25f, 0.36f}),
                     knuckle.At({0.03f, -0.25f, 0.42f}), knuckle.At({0.27f, -0.22f, 0.33f})};
    // Shoulder, fist and the elbow from Fire all hang on the one arm bone, so the arm swings as a
    // stiff whole.
    return Model{Mossy({0.5f, 0.44f, 0.5f}, 4).At(Body.Shoulder() + Vec3(0.08f, 0.14f, 0)),
                 fist.At(Body.Hand() + Vec3(-0.2f, -0.1f, 0))}
        .On("ArmR");
}

Model Leg() {
    // Only the hip's X is used, so heights count from the ground. The foot, 0.25 in radius at
    // 0.22, sinks about 0.03 into it and never seems to float.
    return Model{Rock({0.3f, 0.36f, 0.3f}, 5).Paint(DarkClay).At({0, 0.55f, 0}),
                 Boulder({0.38f, 0.25f, 0.48f}, 6).At({0.05f, 0.22f, 0.1f})}
        .At({Body.Hip().x, 0, 0})
        .On("LegR");
}

Model Skull(const Head& head) {
    const Model jaw =
        RoundedBox({1.7f, 0.6f, 1.3f}, 0.22f).Faceted().At({0, -0.55f, 0.5f}).Paint(DarkClay, Clay);
    const Model tooth = Cone(0.17f, 0.36f, 4).Faceted().At({0.5f, -0.3f, 1}).Paint(Palette::Ivory);
    const Model brow =
        RoundedBox({0.85f, 0.24f, 0.4f}, 0.08f).Faceted().Turn({-30, 20, 16}).At({0.4f, 0.66f, 0.66f});
    return {head.Ball(10, 7).Faceted().Paint(0xC09470, 0xF2D4AC),
            head.Wear({jaw, tooth.Paired(), brow.Paint(DarkClay).Paired()})};
}

/// The molten parts: its heart, its elbows and the crystals on its back.
Model Fire() {
    const Model crystal = Lathe({{0.16f, 0}, {0.22f, 0.6f}, {0, 0.95f}}, 5).Faceted().Paint(Magma, Ember);
    // The tallest crystal is 0.95 * 1.25, or about 1.19, and leans backward. The smaller one is
    // modelled on one side and paired around it.
    const Model cluster{crystal.Scale(1.25f).Turn({-18, 0, 0}),
                        crystal.Turn({-14, 0, -32}).At({0.3f, -0.05f, 0}).Paired()};
    // The turn about X points the tip forward. Set at 0.64, it reaches 0.84 from the body's
    // centre, past the 0.72 of the upper boulder, so it stands out of the chest.
    const Model heart =
        Lathe({{0.15f, -0.3f}, {0.3f, 0}, {0, 0.2f}}, 6).Faceted().Paint(Magma, Ember).Turn({90, 0, 0});
    const Model elbow =
        Rock(Vec3(0.27f)).Paint(Magma).At(Lerp(Body.Shoulder(), Body.Hand(), 0.48f)).On("ArmR");
    return {Model{cluster.At({0, 0.75f, -0.4f}), heart.At({0, 0, 0.64f})}.At(Body.Center()).On("Body"),
            elbow.Paired()};
}

Model Flower(const Head& head) {
    const Model petals = Ellipsoid({0.13f, 0.05f, 0.19f}, 5, 3).At({0, 0, 0.22f}).Ring(5).Paint(0xFF8FC4);
    const Model bloom{petals, Sphere(0.12f, 5, 3).Paint(Palette::White)};
    // The moss cap tops out near 0.84 + 0.55 * 0.45 = 1.09, and the bloom sits just above it at
    // 1.2. It is tilted before it is moved, so it leans about its own centre.
    return head.Wear({Dome(0.55f, 7, 2).Scale({1, 0.45f, 1}).At({0, 0.84f, -0.1f}).Paint(Moss),
                      bloom.Turn({25, 0, -15}).At({0.3f, 1.2f, 0})});
}

AnimationClip Stomp() {
    return StockClips::Walk(
               Body, {.seconds = 1.3f, .stride = 28, .armSwing = 20, .lean = 2, .waddle = 6, .bounce = 0.03f})
        .Rotate("ArmR", {-10, 0, -16})
        .Rotate("ArmL", {-10, 0, 16});
}

/// Both fists go up, hang there, and come down together.
AnimationClip Smash() {
    // Key times are fractions of the clip's 1.4 seconds. The fists drop from 0.56 to 0.68, which
    // takes about 0.17 seconds. All the moving bones and the event share Blow, so the hit lands
    // with the fists when that number changes. The leg angles are the exact opposites of the
    // body's at the same keys, 18 against -18 and -32 against 32; change them together.
    constexpr float Raised = 0.35f;
    constexpr float Held = 0.56f;
    constexpr float Blow = 0.68f;
    constexpr KeyEase Hard = KeyEase::Accelerate;
    return AnimationClip::Once(1.4f)
        .Rotate("ArmR", {{0, {}},
                         {Raised, {-10, 0, 115}},
                         {Held, {-25, 0, 130}},
                         {Blow, {85, 0, 140}, Hard},
                         {1, {0, 0, 40}}})
        .Mirror("ArmR", "ArmL")
        .Rotate("Body", {{0, {}}, {Held, {-18, 0, 0}}, {Blow, {32, 0, 0}, Hard}, {1, {}}})
        .Move("Body", {{0, {}}, {Held, {0, 0.35f, -0.2f}}, {Blow, {0, -0.1f, 0.3f}, Hard}, {1, {}}})
        .Rotate("Head", {{Held, {}}, {Blow, {-30, 0, 0}}, {1, {}}})
        .Rotate("LegR", {{0, {}}, {Held, {18, 0, 0}}, {Blow, {-32, 0, 0}, Hard}, {1, {}}})
        .Mirror("LegR", "LegL")
        .Event(Blow, "OnGolemHitBase");
}

}  // namespace

FigureDesign Design() {
    const Head head = Body.GetHead();
    // The living and the dead face share this style, so the eyes keep their size and place at
    // death.
    const Face::EyeStyle eyes{
        .size = 0.27f, .spacing = 0.42f, .pupil = 0.62f, .white = Magma, .pupilColor = 0xFFF3A0};
    FigureDesign design = Body.Design();
    design.skin = {Trunk(), Skull(head), Arm().Paired(), Leg().Paired()};
    design.gear = {Fire(), Flower(head)};
    design.face = head.Wrap(Face::Eyes(eyes));
    design.deadFace = head.Wrap(Face::DeadEyes(eyes));
    // The event names are plain strings and must be spelled just as the receiving component
    // expects.
    design.states = {StateFor(AnimationType::GolemWalk, Stomp()),
                     StateFor(AnimationType::GolemStoneThrow,
                              Throwers::Throw(Body, 1.5f, "GolemSendStone", "GolemEndThrowing",
                                              Throwers::Delivery::Overhead)),
                     StateFor(AnimationType::GolemBaseAttack, Smash())};
    return design;
}

}  // namespace GolemFigure
