/*
 * Shapes the slime boss and its two clips. The body, the face and the bones take their places from
 * the same few constants, so the face lies on the jelly and the crown sits on top. The crown alone
 * rides the "Head" bone, while the face belongs to "Body"; this lets the clips toss the crown
 * apart from the jelly. Squash and stretch go to the model's own object and so shape the whole
 * figure at once.
 */
#include "content/bosses/slime/SlimeFigure.h"

#include "content/figures/Face.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace SlimeFigure {

namespace {

constexpr std::uint32_t DeepGoo = 0x88B4EA;  ///< Multiplied by `Goo`.
constexpr Vec3 Middle{0, 1.05f, 0};
constexpr Vec3 Radii{1.25f, 1.3f, 1.15f};
constexpr Vec3 Scalp{0, 2.2f, -0.1f};
constexpr Vec3 Shoulder{1.1f, 1, 0.15f};

/// An egg that has sagged into a skirt on the ground.
Model Jelly() {
    std::vector<Vec2> profile{{0, 0}, {1.12f, 0}, {1.16f, 0.18f}, {1.03f, 0.48f}};
    for (int degrees = -10; degrees <= 90; degrees += 20) {
        const float angle = glm::radians(static_cast<float>(degrees));
        // The angles run -10, 10, 30 and so on to 90, for heights from 0.82 to 2.35. At 90 the
        // radius is set to 0 outright, since the cosine of a float angle is not exactly 0 and
        // would leave a pinhole. Widths are those of a unit circle and are scaled afterwards;
        // heights are already final.
        profile.emplace_back(degrees == 90 ? 0 : std::cos(angle), Middle.y + Radii.y * std::sin(angle));
    }
    return Lathe(profile, 18, 80).Scale({Radii.x, 1, Radii.z}).Paint(DeepGoo, Palette::White);
}

Model Drips() {
    return Dome(0.42f, 7, 2).Scale({1, 0.8f, 1}).At({0.55f, 0, 1.15f}).Ring(7).Paint(DeepGoo, 0xC4E0F0);
}

Model Arm() {
    return Limb(Shoulder, Shoulder + Vec3(0.5f, 0.15f, 0.2f), 0.3f, 0.25f, 7, 2).Paint(0xC4E0F0).On("ArmR");
}

Model Crown() {
    const Model band =
        Lathe({{0.42f, 0}, {0.5f, 0.3f}, {0.4f, 0.3f}}, 10).Paint(Palette::Bronze, Palette::Gold);
    const Model point{Lathe({{0.2f, 0.2f}, {0, 0.7f}}, 4).Paint(Palette::Gold),
                      Sphere(0.09f, 5, 3).At({0, 0.7f, 0}).Paint(Palette::White)};
    return Model{band, point.Turn({14, 0, 0}).At({0, 0.02f, 0.33f}).Ring(5),
                 Dome(0.42f, 8, 2).At({0, 0.16f, 0}).Paint(Palette::Crimson),
                 Sphere(0.12f, 5, 3).At({0, 0.18f, 0.48f}).Paint(Palette::Crimson)}
        .Turn({-12, 0, 12})
        .At(Scalp)
        .On("Head");
}

/// Gathers itself, springs and lands with a splat. The model's own object squashes, since it stands on the
/// ground.
AnimationClip Ooze() {
    // The key at 1 repeats the one at 0, so the loop closes. Width grows as height shrinks, 1.16 *
    // 1.16 * 0.76 being about 1.02, so the volume seems to hold. The crown leaves later than the
    // body and lands later, at 0.85 against 0.7.
    return AnimationClip::Loop(0.9f)
        .Scale("", {{0, {1.16f, 0.76f, 1.16f}},
                    {0.3f, {0.88f, 1.18f, 0.9f}},
                    {0.6f, {0.98f, 1.02f, 0.98f}},
                    {0.78f, {1.1f, 0.86f, 1.1f}},
                    {1, {1.16f, 0.76f, 1.16f}}})
        .Move("", {{0.15f, {}}, {0.42f, {0, 0.35f, 0}, KeyEase::Decelerate}, {0.7f, {}, KeyEase::Accelerate}})
        .Swing("Body", {4, 0, 0}, 1, 0.2f)
        .Move("Head", {{0.35f, {}}, {0.65f, {0, 0.24f, 0}}, {0.85f, {}, KeyEase::Accelerate}})
        .Swing("Head", {0, 0, 8}, 1, 0.4f)
        .Swing("ArmR", {0, 0, 32}, 1, 0.25f)
        .Mirror("ArmR", "ArmL");
}

// Ends in the squash that `Ooze` starts from, so the walk can take over without a jump in size.
AnimationClip Wobble() {
    return AnimationClip::Once(0.9f)
        .Scale("", {{0, {1.35f, 0.6f, 1.35f}},
                    {0.28f, {0.72f, 1.4f, 0.72f}},
                    {0.55f, {1.18f, 0.84f, 1.18f}},
                    {0.78f, {0.88f, 1.15f, 0.88f}},
                    {1, {1.16f, 0.76f, 1.16f}}})
        .Move("Head", {{0, {}}, {0.5f, {0, 0.7f, 0}, KeyEase::Decelerate}, {1, {}, KeyEase::Accelerate}})
        .Spin("Head", {0, 360, 0})
        .Rotate("ArmR", {0, 0, 35})
        .Swing("ArmR", {0, 0, 30}, 3)
        .Mirror("ArmR", "ArmL");
}

}  // namespace

FigureDesign Design() {
    // The 1% of extra radius keeps the face just outside the jelly, where the two surfaces would
    // otherwise fight for the same depth.
    const Head head{Middle, Radii * 1.01f, "Body"};
    const Face::EyeStyle eyes{.size = 0.24f, .spacing = 0.33f, .pupil = 0.58f};
    const Model sparkle = Face::Spot({0.25f, 0.12f}, Vec2(0.045f), Palette::White, 3, 5);
    const Model blush = Face::Spot({0.66f, -0.2f}, {0.14f, 0.09f}, Palette::Tongue);
    const Model shine = Face::Spot({0.85f, 0.5f}, {0.2f, 0.09f}, 0xE6FFFA);
    return {
        .skeleton = {{"Body", "", Middle},
                     {"Head", "Body", Scalp},
                     {"ArmL", "Body", Shoulder * Vec3(-1, 1, 1)},
                     {"ArmR", "Body", Shoulder}},
        .skin = {Jelly(), Drips(), Arm().Paired()},
        .skinColor = Goo,
        .gear = {Crown(), head.Wrap(shine)},
        .face = head.Wrap({Face::Eyes(eyes), sparkle.Paired(), blush.Paired(),
                           Face::Brows(eyes, 16, 0x0B5560), Face::Snarl(0.28f).At({0, 0.1f, 0})}),
        .deadFace = head.Wrap({Face::DeadEyes(eyes), Face::Gasp().At({0, 0.1f, 0})}),
        .states = {StateFor(AnimationType::SlimyWalk, Ooze()), StateFor(AnimationType::SlimyHit, Wobble())},
        .ragdollLimbs = {"Head", "ArmL", "ArmR"}};
}

}  // namespace SlimeFigure
