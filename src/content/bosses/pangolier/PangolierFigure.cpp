/*
 * Models and animates the pangolier in its two forms, a walking body and a rolled-up ball. Design
 * describes the body, Ball returns the other model, and the clips move that one by the name
 * "Ball". CurlUp passes from one form to the other in mid-air and signals the moment with an
 * event; Roll then moves the ball alone. All the scales on both forms come from Plate, and
 * OnSphere seats those of the coat, the crest and the ball.
 */
#include "content/bosses/pangolier/PangolierFigure.h"

#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;
using enum KeyEase;

namespace PangolierFigure {

namespace {

constexpr std::uint32_t Rust = 0xB8261A;
constexpr std::uint32_t Amber = 0xFFA51F;
constexpr std::uint32_t Hide = 0xFFCF9E;
constexpr std::uint32_t Belly = 0xFFF1D2;
constexpr std::uint32_t Racing = 0x1FA8F5;

constexpr Humanoid Build{.legLength = 0.5f,
                         .legRadius = 0.2f,
                         .torso = {0.72f, 0.72f, 0.62f},
                         .chest = 0.8f,
                         .headRadii = {0.72f, 0.62f, 0.64f},
                         .stoop = 0.4f,
                         .armLength = 0.62f,
                         .armRadius = 0.15f};
// Serves both as the pivot of the tail bone and as the place of the tail model, so the tail swings
// from its root.
constexpr Vec3 TailRoot{0, 0.65f, -0.6f};

/// One scale, with its point up and its flat side toward +Z.
Model Plate(float size, std::uint32_t root = Rust, std::uint32_t tip = Amber) {
    // Size 0.4 gives a scale (0.7 + 1.25) * 0.4 = 0.78 long.
    return Lathe({{0, -0.7f}, {0.75f, 0.25f}, {0, 1.25f}}, 4)
        .Scale(Vec3(1, 1, 0.4f) * size)
        .Paint(root, tip)
        .Faceted();
}

/// Carries a part to that place, in degrees, on a sphere of radius 1, with its +Z pointing outward.
Model OnSphere(const Model& part, float latitude, float longitude) {
    // The part moves out first and is then swung round the centre; the other order would only spin
    // it on the spot. Longitude 0 is the front and 180 the back. A latitude above 90 passes over
    // the top, so 112 lies 22 degrees down the far side.
    return part.At(Axis::Forward).Turn({-latitude, longitude, 0});
}

/// Staggered rows of bristling scales on a sphere of radius 1, `spread` degrees either side of its back.
Model Coat(std::initializer_list<float> latitudes, float spread, float size) {
    // Tipped by 140 degrees, the point hangs down and stands away from the surface.
    const Model plate = Plate(size).Turn({140, 0, 0});
    Model coat;
    bool staggered = false;
    for (const float latitude : latitudes) {
        // The length of the row's arc divided by 1.2 sizes, rounded down. The leading 1 keeps the
        // count from reaching zero before the division below. For the carapace at latitude 0 this
        // is 1 + 3.91 / 0.456, or 9 steps of about 24.9 degrees.
        const int count = 1 + glm::radians(2 * spread) * std::cos(glm::radians(latitude)) / (size * 1.2f);
        const float step = 2 * spread / count;
        // A plain row has a scale on both edges, so 9 steps take 10 scales. A staggered one starts
        // half a step in and has one fewer, which puts its scales over the gaps of an evenly
        // spaced neighbour.
        for (int i = 0; i <= count - staggered; ++i) {
            coat.Add(OnSphere(plate, latitude, 180 - spread + step * (i + 0.5f * staggered)));
        }
        staggered = !staggered;
    }
    return coat;
}

Model Carapace() {
    // Ball and coat are squashed together, so the scales stay seated. A spread of 112 either side
    // of the back leaves 136 degrees bare in front.
    return Model{Sphere(1, 10, 6).Paint(Rust), Coat({68, 45, 22, 0, -24}, 112, 0.38f)}
        .Scale({0.88f, 0.92f, 0.72f})
        .At(Build.Center() + Vec3(0, 0.22f, -0.26f))
        .On("Body");
}

/// A ridge of scales from the brow to the nape, and a hood of them behind.
Model Crest() {
    Model crest{Dome(1.06f, 10, 3).Turn({-62, 0, 0}).Paint(Rust), Coat({40, 10}, 95, 0.42f)};
    // Three rows run over the head from front to back, tilted sideways by the roll, with larger
    // scales along the middle one.
    for (const float latitude : {62.f, 86.f, 112.f}) {
        for (const float roll : {-30.f, 0.f, 30.f}) {
            crest.Add(
                OnSphere(Plate(roll == 0 ? 0.55f : 0.42f).Turn({42, 0, 0}), latitude, 0).Turn({0, 0, roll}));
        }
    }
    return crest;
}

Model Snout() {
    return {Tube({{{0, -0.16f, 0.6f}, 0.46f}, {{0, -0.28f, 1.2f}, 0.28f}, {{0, -0.36f, 1.7f}, 0.16f}}, 8)
                .Paint(Hide),
            Sphere(0.22f, 7, 4).At({0, -0.34f, 1.74f}).Paint(0x4A2238)};
}

Model Goggles(const Head& head, const Face::EyeStyle& eyes) {
    // Size and spacing come from the eye style, so the rims stay around the eyes if that changes.
    // The turn makes them face forward.
    const Model rim =
        Torus(eyes.size * 1.12f, 0.07f, 10, 4).Turn({90, 0, 0}).At({eyes.spacing, 0.08f, 0.06f});
    return head.Wrap(rim.Paint(Racing).Paired());
}

Model Scarf() {
    const Model end =
        Extrusion({{0, 0.1f}, {0.9f, 0.42f}, {0.72f, 0.16f}, {0.98f, -0.02f}, {0, -0.1f}}, 0.08f);
    return Model{Torus(0.5f, 0.15f, 10, 4).Turn({18, 0, 0}),
                 end.Turn({35, -10, 12}).At({0.45f, 0.08f, 0.15f})}
        .Paint(Racing)
        .At(Build.Neck() + Vec3(0, -0.02f, 0.04f))
        .On("Body");
}

Model Tail() {
    const std::vector<TubePoint> path{{{0, 0, 0.1f}, 0.45f},
                                      {{0, -0.25f, -0.55f}, 0.38f},
                                      {{0, -0.25f, -1.1f}, 0.28f},
                                      {{0, 0.05f, -1.55f}, 0.18f},
                                      {{0, 0.5f, -1.7f}, 0}};
    Model tail = Tube(path, 6).Paint(Rust);
    // The scales sit on the three middle points only: the first is the root and the last has no
    // thickness. Each is 0.08 larger than the tail's radius there, so they shrink from 0.46 to
    // 0.26 toward the tip.
    for (const auto& [position, radius] : std::span(path).subspan(1, 3)) {
        // The point is tipped backward along the tail, and the scale is raised to the surface
        // before it is rolled round the tail's axis.
        const Model plate = Plate(radius + 0.08f).Turn({-60, 0, 0}).At(Axis::Up * radius);
        for (const float roll : {-62.f, 0.f, 62.f}) tail.Add(plate.Turn({0, 0, roll}).At(position));
    }
    return tail.At(TailRoot).On("Tail");
}

Model Claws() {
    Model claws;
    for (const float side : {-0.13f, 0.f, 0.13f}) {
        // The same side offset shifts both the base and the aim, so the claws spread as they go
        // out.
        claws.Add(Cone(0.07f, 0.34f, 4)
                      .Toward({0.2f + side, -0.5f, 1})
                      .At(Build.Hand() + Vec3(side, -0.04f, 0.12f)));
    }
    return claws.Paint(Palette::White).On("ArmR");
}

/// The ball shows only on the bounce here, and so spins backward.
AnimationClip Waddle() {
    // The ball makes three whole turns in each loop, so it is back at its starting angle when the
    // clip repeats.
    return StockClips::Walk(
               Build,
               {.seconds = 0.8f, .stride = 36, .armSwing = 26, .lean = 3, .waddle = 8, .bounce = 0.035f})
        .Swing("Tail", {0, 28, 0}, 1, 0.2f)
        .Spin("Ball", {-1080, 0, 0});
}

/// Crouches, leaps into a somersault, and comes down as the ball.
AnimationClip CurlUp() {
    // The forms change places at Curled, about 0.7 seconds in. The body reaches Apex there and the
    // ball's first key is at that same height, so the change shows no jump; keep the two equal.
    // The ball then drops to its resting place by 0.95 and finishes one full turn at 1, the angle
    // from which Roll starts.
    constexpr float Crouched = 0.35f;
    constexpr float Curled = 0.64f;
    constexpr float Apex = 1.5f;
    return AnimationClip::Once(1.1f)
        .Move("Body", {{0, {}}, {Crouched, {0, -0.25f, 0}}, {Curled, {0, Apex, 0}, Decelerate}})
        .Scale("Body", {{0, Vec3(1)},
                        {Crouched, {1.18f, 0.78f, 1.18f}},
                        {0.46f, {0.9f, 1.12f, 0.9f}},
                        {Curled, Vec3(0.9f)}})
        .Rotate("Body", {{0, {}}, {Crouched, {-12, 0, 0}}, {Curled, {130, 0, 0}, Accelerate}})
        .Rotate("Head", {{Crouched, {}}, {Curled, {65, 0, 0}}})
        .Rotate("Tail", {{0, {}}, {Crouched, {35, 0, 0}}, {Curled, {-110, 0, 0}}})
        .Rotate("ArmR", {{0, {}}, {Crouched, {20, 0, 75}}, {Curled, {-70, 0, -20}}})
        .Rotate("LegR", {{Crouched, {}}, {Curled, {-80, 0, 0}}})
        .Mirror("ArmR", "ArmL")
        .Mirror("LegR", "LegL")
        .Move("Ball", {{Curled, {0, Apex, 0}}, {0.95f, {}, Accelerate}})
        .Rotate("Ball", {{Curled, {}}, {1, {360, 0, 0}, Linear}})
        .Event(Curled, "PangoSetMeshRolled")
        .Event(0.98f, "PangolinJumpEnd");
}

AnimationClip Roll() {
    // One forward turn and two hops every half second. Both finish with the loop, so the repeat is
    // seamless, and the event fires near the end of each round.
    return AnimationClip::Loop(0.5f)
        .Spin("Ball", {360, 0, 0})
        .Hop("Ball", 0.12f, 2)
        .Event(0.98f, "PangoRollLoopCompleted");
}

}  // namespace

Model Ball() {
    const auto tread = [](const Model& plate, float latitude, int count) {
        // The second turn points the scales along the row, like a tread. Latitude is passed as
        // longitude too, which shifts the side rows against the middle one: 26 degrees, where its
        // scales are 36 apart.
        return OnSphere(plate.Turn({24, 0, 0}).Turn({0, 0, 90}), latitude, latitude).Ring(count);
    };
    Model ball{Sphere(1, 10, 6).Paint(Rust), tread(Plate(0.46f, 0x1266C9, 0x6FD3FF), 0, 10)};
    for (const float side : {-1.f, 1.f}) {
        ball.Add(tread(Plate(0.44f), 26 * side, 10)).Add(tread(Plate(0.4f), 52 * side, 7));
        // Covers the bare poles, where the outer rows of scales leave off.
        ball.Add(Ellipsoid({0.42f, 0.16f, 0.42f}, 8, 4).At({0, 0.92f * side, 0}).Paint(Belly));
    }
    // The ball is built around Y and laid on X, the axis about which the clips spin it. The inner
    // sphere gets 0.92 of BallRadius, so the scales have room to stand out.
    return ball.Turn({0, 0, 90}).Scale(BallRadius * 0.92f);
}

FigureDesign Design() {
    const Head head = Build.GetHead();
    const Face::EyeStyle eyes{.size = 0.28f, .spacing = 0.42f};

    FigureDesign design = Build.Design();
    // The Tail bone has to be added here, since the tail model and two of the clips refer to it by
    // name.
    design.skeleton.push_back({"Tail", "Body", TailRoot});
    design.ragdollLimbs.push_back("Tail");
    design.skin = {head.Ball(12, 7), Build.Arm(6).Paired(), Build.Leg(6).Paired()};
    design.skinColor = Color::Hex(Hide);
    design.gear = {Build.Torso(10).Paint(Hide, Belly),
                   Carapace(),
                   head.Wear({Crest(), Snout()}),
                   Goggles(head, eyes),
                   Scarf(),
                   Tail(),
                   Claws().Paired(),
                   Build.Boot().Paint(Rust).Paired()};
    // The brows come forward by 0.06, as the goggle rims do, so that they are not buried behind
    // them.
    design.face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 24).At({0, -0.05f, 0.06f})});
    design.deadFace = head.Wrap(Face::DeadEyes(eyes));
    design.states = {StateFor(AnimationType::PangolierWalk, Waddle()),
                     StateFor(AnimationType::PangolierJump, CurlUp()),
                     StateFor(AnimationType::PangolierRoll, Roll())};
    design.skinObject = "Skin";
    return design;
}

}  // namespace PangolierFigure
