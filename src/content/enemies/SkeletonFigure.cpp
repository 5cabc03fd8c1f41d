/*
 * Builds a thin runner whose bones are bands and tubes around a dark core. Depth is suggested by
 * colour: ink fills the gaps between the ribs, the eye sockets, the nose and the lines between the
 * teeth. Besides the shared fighter states, it has one for climbing.
 */
#include "content/enemies/EnemyFigures.h"
#include "content/figures/Gear.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace SkeletonFigure {

namespace {

constexpr Humanoid Bones{.legLength = 0.42f,
                         .legRadius = 0.05f,
                         .torso = {0.2f, 0.22f, 0.15f},
                         .chest = 1.05f,
                         .headRadii = {0.33f, 0.29f, 0.31f},
                         .armLength = 0.34f,
                         .armRadius = 0.045f};
constexpr std::uint32_t Scarf = 0x2F6BFF;

Model Ribcage() {
    // The bands leave gaps from -0.45 to -0.2 and from 0.05 to 0.28, through which the dark torso
    // shows. The lowest band is narrower than the others.
    return {Bones.Belt(-0.8f, -0.45f, 0.6f, 6), Bones.Belt(-0.2f, 0.05f, 1, 6),
            Bones.Belt(0.28f, 0.55f, 1, 6)};
}

/// A kerchief knotted at the side, with its ends streaming out.
Model Bandana(const Head& head) {
    // One end is modelled pointing straight up from the origin, so that Toward can aim two copies
    // of it from the same knot.
    const Model end = Tube({{{}, 0.08f}, {{0, 0.5f, 0}, 0.24f}, {{0, 1, 0}, 0}}, 3);
    const Model ends{end.Toward({1, 0.7f, -0.7f}), end.Toward({1, -0.15f, -0.5f})};
    return Model{head.Cap(66, 32, 8), head.Wear(ends.At({0.72f, 0.45f, -0.45f}))}.Paint(Scarf);
}

Model Jaw(const Head& head) {
    return head.Wear(Lathe({{0, -0.3f}, {0.52f, -0.28f}, {0.62f, 0.3f}}, 6).At({0, -0.72f, 0.42f}));
}

Model Teeth(const Head& head) {
    // These are the dark lines between the teeth: one in the middle, and a mirrored pair 0.17 to
    // either side.
    const Model gap = Polygon({{-0.03f, -0.92f}, {0.03f, -0.92f}, {0.03f, -0.5f}, {-0.03f, -0.5f}});
    return head.Wear(Model{gap, gap.At({0.17f, 0, 0}).Paired()}.At({0, 0, 0.96f}).Paint(Palette::Ink));
}

}  // namespace

FigureDesign Design() {
    const Head head = Bones.GetHead();
    // The white of the eye is ink, which makes it a hollow socket with a small bright pupil
    // inside.
    const Face::EyeStyle sockets{
        .size = 0.32f, .spacing = 0.42f, .pupil = 0.4f, .white = Palette::Ink, .pupilColor = 0x6BFFF0};
    const Model nose = Face::Patch({{-0.1f, -0.42f}, {0.1f, -0.42f}, {0, -0.22f}}, Palette::Ink);
    FigureDesign design = Bones.Design();
    design.skinColor = Color::Hex(0xFFFBEE);
    design.skin = {head.Ball(8, 6),       Jaw(head), Ribcage(), Bones.Arm(4).Paired(), Bones.Leg(4).Paired(),
                   Bones.Boot(4).Paired()};
    // The torso is narrowed to 0.9 across and in depth, but not in height, to keep it behind the
    // ribs.
    design.gear = {Bones.Torso(6).Scale({0.9f, 1, 0.9f}).Paint(Palette::Ink), Bandana(head), Teeth(head),
                   head.Wrap(nose), Bones.Hold(Gear::Sword(0.55f))};
    design.face = head.Wrap(Face::Eyes(sockets));
    design.deadFace = head.Wrap(Face::DeadEyes(sockets));
    EnemyFigures::AddFighterStates(
        design, Bones,
        StateFor(AnimationType::EnemyFast, StockClips::Run(Bones).Swing("Head", {0, 0, 7}, 2)));
    // The climb also names EnemyFast, the type of the run that was added just above.
    design.states.push_back(
        StateFor(AnimationType::EnemyFastClimb, StockClips::Climb(Bones), AnimationType::EnemyFast));
    return design;
}

}  // namespace SkeletonFigure
