/*
 * Builds a crawling grub from three balls and a head. It has no Humanoid, so it lists its own
 * bones, clips and ragdoll limbs, and takes none of the fighter states. The segment centres drive
 * the whole body: the balls, the spines and the joints between them are worked out from these
 * points.
 */
#include "content/enemies/EnemyFigures.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace GrubFigure {

namespace {

constexpr std::uint32_t Stripe = 0xFFE3A6;
constexpr float Girth = 0.26f;
// The height of a centre is also the radius of its ball, so every segment rests on y = 0 whatever
// its size.
constexpr Vec3 Chest{0, Girth, 0.1f};
constexpr Vec3 Belly{0, 0.25f, -0.22f};
constexpr Vec3 Tail{0, 0.19f, -0.55f};

Model Segment(const std::string& bone, Vec3 center) {
    return Sphere(center.y, 8, 5).Turn({90, 0, 0}).At(center).On(bone);
}

Model Spine(const std::string& bone, Vec3 center) {
    // The spine is shaped for a ball of radius 1 and scaled to the segment. At 0.35 from the axis
    // such a ball is about 0.94 high, so the base at 0.75 is buried.
    return Lathe({{0.35f, 0.75f}, {0, 1.7f}}, 4)
        .Turn({-25, 0, 0})
        .Scale(center.y)
        .At(center)
        .On(bone)
        .Paint(0x7A2FB8, 0xC77DFF);
}

Model Feeler(const Head& head) {
    const Vec3 tip{0.7f, 1.65f, 0.1f};
    return head.Wear({Tube({{{0.3f, 0.8f, 0}, 0.08f}, {tip, 0.06f}}, 3).Paint(0x7A2FB8),
                      Sphere(0.22f, 5, 3).At(tip).Paint(Palette::Gold)});
}

/// A hump travels from head to tail.
AnimationClip Crawl() {
    // The last argument of the swings rises from 0.1 at the head to 0.5 and 0.75, so each part
    // repeats the motion of the one before it a little later.
    return AnimationClip::Loop(0.55f)
        .Hop("Body", 0.1f)
        .Swing("Body", {0, 10, 0})
        .Swing("Head", {12, -10, 0}, 1, 0.1f)
        .Rotate("Head", {-8, 0, 0})
        .Swing("Belly", {20, -18, 0}, 1, 0.5f)
        .Sway("Belly", {0, 0, 0.05f}, 1, 0.25f)
        .Swing("Tail", {28, -20, 0}, 1, 0.75f)
        .Rotate("Tail", {18, 0, 0});
}

AnimationClip RollIntoBase() {
    // The spin makes two full turns, so the loop closes. The tail hangs from the belly and adds
    // its 70 degrees to the belly's 65, which curls it 135 degrees under the body.
    return AnimationClip::Loop(0.6f)
        .Spin("Body", {720, 0, 0})
        .Move("Body", {0, 0.2f, 0})
        .Rotate("Head", {75, 0, 0})
        .Rotate("Belly", {-65, 0, 0})
        .Rotate("Tail", {-70, 0, 0})
        .Event(0.8f, "OnWormUnitHitBase");
}

}  // namespace

FigureDesign Design() {
    const Head head{{0, 0.44f, 0.42f}, {0.3f, 0.27f, 0.27f}};
    const Face::EyeStyle eyes{.size = 0.33f, .spacing = 0.4f};
    // Belly and tail bend at the midpoints between neighbouring balls: the belly's joint is at (0,
    // 0.255, -0.06). Turning there keeps the balls overlapping.
    return {.skeleton = {{"Body", "", Chest},
                         {"Head", "Body", {0, 0.32f, 0.26f}},
                         {"Belly", "Body", (Chest + Belly) / 2.f},
                         {"Tail", "Belly", (Belly + Tail) / 2.f}},
            .skin = {head.Ball(9, 6), Segment("Belly", Belly)},
            .skinColor = Color::Hex(0xFF77B7),
            .gear = {Segment("Body", Chest).Paint(Stripe), Segment("Tail", Tail).Paint(Stripe),
                     Feeler(head).Paired(), Spine("Belly", Belly), Spine("Tail", Tail)},
            .face = head.Wrap(
                {Face::Eyes(eyes), Face::Brows(eyes, 14, 0x5A1F8A), Face::Snarl(0.36f).At({0, -0.04f, 0})}),
            .deadFace = head.Wrap({Face::DeadEyes(eyes), Face::Gasp()}),
            .states = {StateFor(AnimationType::WormUnitWalk, Crawl()),
                       StateFor(AnimationType::WormUnitRoll, RollIntoBase())},
            .ragdollLimbs = {"Head", "Belly", "Tail"}};
}

}  // namespace GrubFigure
