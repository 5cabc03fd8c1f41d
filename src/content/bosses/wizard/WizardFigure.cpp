/*
 * Models the conjurer and animates his walk and his floating spell. Helpers build the garments and
 * props; those for the arms and head take their place from the proportions in Body, so changing
 * Body moves them along, while the robe has fixed measures of its own. Design gathers the pieces
 * into skin, gear, faces and clips. The spell clip fires named events at the same moments as its
 * poses, which keeps the conjuring in time with the staff.
 */
#include "content/bosses/wizard/WizardFigure.h"

#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace WizardFigure {

namespace {

constexpr Humanoid Body{.legLength = 0.55f,
                        .legRadius = 0.14f,
                        .torso = {0.52f, 0.6f, 0.46f},
                        .chest = 0.85f,
                        .headRadii = {0.62f, 0.54f, 0.56f},
                        .stoop = 0.1f,
                        .armLength = 0.72f,
                        .armRadius = 0.12f};
constexpr std::uint32_t DeepViolet = 0x43209E;
constexpr std::uint32_t Violet = 0x8447F5;
constexpr std::uint32_t Witchfire = 0x8CFF5A;
constexpr std::uint32_t BeardShade = 0xC9CDEB;

Model Star(float radius) {
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 10; ++corner) {
        const float angle = corner * Pi / 5;
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius * (corner % 2 ? 0.45f : 1));
    }
    return Extrusion(outline, radius * 0.4f).Paint(Palette::Gold);
}

/// Worn far back, so that the brim does not hide the face from above.
Model Hat(const Head& head) {
    const Model brim = Lathe({{0, -0.04f}, {1.42f, -0.06f}, {1.46f, 0.05f}, {0.8f, 0.16f}}, 14, 80);
    const Model crown = Tube({{{0, 0.1f, 0}, 0.86f},
                              {{0, 0.8f, 0.12f}, 0.62f},
                              {{0.05f, 1.5f, 0.38f}, 0.38f},
                              {{0.35f, 1.95f, 0.6f}, 0.23f},
                              {{0.8f, 1.95f, 0.72f}, 0.12f},
                              {{1.05f, 1.6f, 0.75f}, 0}},
                             10);
    const Model band = Lathe({{0.92f, 0.12f}, {0.84f, 0.42f}, {0.7f, 0.44f}}, 10).At({0, 0, 0.03f});
    const Model hat{brim.Paint(DeepViolet), crown.Paint(DeepViolet, Violet), band.Paint(Palette::Gold),
                    Star(0.32f).Turn({-8, 0, 0}).At({0, 0.85f, 0.76f}),
                    Sphere(0.16f, 6, 4).At({1.06f, 1.52f, 0.75f}).Paint(Palette::Gold)};
    // Lifted first and tilted after, so the tilt swings the whole hat back over the head instead
    // of turning it in place.
    return head.Wear(hat.At({0, 0.68f, 0}).Turn({-34, 0, 0}));
}

Model Whiskers(const Head& head) {
    const Model beard = Tube({{{0, -0.15f, 0.4f}, 0.55f},
                              {{0, -0.65f, 0.62f}, 0.62f},
                              {{0, -1.3f, 0.88f}, 0.42f},
                              {{0, -1.85f, 1.08f}, 0.18f},
                              {{0, -2.1f, 1.35f}, 0}},
                             8);
    const Model moustache = Tube({{{0, -0.15f, 1.05f}, 0.1f},
                                  {{0.35f, -0.26f, 1.1f}, 0.19f},
                                  {{0.72f, -0.25f, 1}, 0.12f},
                                  {{1, 0.02f, 0.9f}, 0}},
                                 6);
    return head.Wear({beard.Paint(BeardShade, Palette::White), moustache.Paired()});
}

Model Robe() {
    const Model gown = Lathe({{0, 0.2f}, {0.8f, 0.2f}, {0.6f, 0.8f}, {0.46f, 1.35f}, {0, 1.65f}}, 12, 70);
    // At 0.85 the hem is wider than the gown's 0.8 at the same height, so the gold shows outside
    // the cloth.
    const Model hem = Lathe({{0.78f, 0.16f}, {0.85f, 0.2f}, {0.76f, 0.38f}}, 12);
    const Model mantle = Lathe({{0.5f, 1.16f}, {0.68f, 1.2f}, {0.5f, 1.52f}, {0, 1.68f}}, 10, 70);
    return Model{gown.Paint(DeepViolet, Violet), hem.Paint(Palette::Gold), mantle.Paint(0xE23A8C)}.On("Body");
}

Model Sleeve() {
    // A share of 0 is the shoulder and 1 the hand. The cloth ends at 0.7 and the cuff begins at
    // 0.68, so the overlap hides the seam; the cuff's last ring shrinks to nothing to close its
    // end.
    const auto along = [](float share) { return Lerp(Body.Shoulder(), Body.Hand(), share); };
    return Model{
        Tube({{along(0), 0.15f}, {along(0.7f), 0.25f}}, 7).Paint(Violet),
        Tube({{along(0.68f), 0.28f}, {along(0.8f), 0.29f}, {along(0.81f), 0}}, 7).Paint(Palette::Gold)}
        .On("ArmR");
}

Model Staff() {
    const Model shaft =
        Tube({{{0, -0.65f, 0}, 0}, {{0, -0.55f, 0}, 0.06f}, {{0.03f, 0.6f, 0}, 0.07f}, {{0, 1.4f, 0}, 0.1f}});
    const Model prong = Tube({{{0, 1.3f, 0}, 0.08f}, {{0.3f, 1.55f, 0}, 0.07f}, {{0.3f, 1.9f, 0}, 0}}, 4);
    const Model crystal = Lathe({{0, 1.42f}, {0.27f, 1.8f}, {0, 2.35f}}, 6).Faceted();
    // The staff is built round its grip at the origin, so the tilt has to come before the move to
    // the hand; tied to the arm's bone, it then follows the gestures. The three prongs end 0.3
    // out, clear of the crystal's widest 0.27.
    return Model{Model{shaft, prong.Ring(3)}.Paint(Palette::DarkWood, Palette::Wood),
                 crystal.Paint(0x25C94A, Witchfire)}
        .Turn({4, 0, -12})
        .At(Body.Hand())
        .On("ArmR");
}

AnimationClip Shuffle() {
    return StockClips::Walk(Body,
                            {.seconds = 0.9f, .stride = 12, .armSwing = 12, .waddle = 5, .bounce = 0.03f});
}

/// It does not stop to cast, so it floats: up with the staff for the stones, and down for the skeletons.
AnimationClip Cast() {
    // Times are shares of the 1.9 second clip, so Raised at 0.4 comes after 0.76 seconds and
    // Struck at 0.72 after about 1.37. Poses and events share these constants, so shifting one
    // moves both.
    constexpr float Gathered = 0.15f;
    constexpr float Raised = 0.4f;
    constexpr float Held = 0.6f;
    constexpr float Struck = 0.72f;
    constexpr KeyEase Hard = KeyEase::Accelerate;
    // The body turns from -25 to 360 degrees as it rises and stays at 360 to the end. That is the
    // same pose as 0, whereas a last key of 0 would spin him back. The squash at 0.78 follows the
    // landing at 0.72. The legs swing three times, so the mirror lag of 0.17 is about half a
    // swing.
    return AnimationClip::Once(1.9f)
        .Move("Body", {{0, {}},
                       {Gathered, {0, -0.12f, 0}},
                       {Raised, {0, 0.6f, 0}},
                       {Held, {0, 0.75f, 0}},
                       {Struck, {}, Hard},
                       {1, {}}})
        .Scale("Body", {{Held, Vec3(1)}, {Struck, Vec3(1)}, {0.78f, {1.14f, 0.84f, 1.14f}}, {0.92f, Vec3(1)}})
        .Rotate("Body", {{0, {}},
                         {Gathered, {10, -25, 0}},
                         {Raised, {-8, 360, 0}},
                         {Held, {-12, 360, 0}},
                         {Struck, {10, 360, 0}, Hard},
                         {1, {0, 360, 0}}})
        .Move("ArmR",
              {{Gathered, {}}, {Raised, {0.22f, 0.5f, 0}}, {Held, {0.22f, 0.55f, 0}}, {Struck, {}, Hard}})
        .Rotate("ArmR", {{Gathered, {}},
                         {Raised, {0, 0, 10}},
                         {Held, {-10, 0, 10}},
                         {Struck, {20, -20, 0}, Hard},
                         {1, {}}})
        .Rotate("ArmL", {{Gathered, {}},
                         {Raised, {0, 0, -80}},
                         {Held, {0, 0, -90}},
                         {Struck, {-40, 0, 0}, Hard},
                         {1, {}}})
        .Rotate("Head", {-10, 0, 0})
        .Swing("LegR", {12, 0, 0}, 3)
        .Mirror("LegR", "LegL", 0.17f)
        .Event(Raised, "WizardSpawnStone")
        .Event(Struck, "WizardSpawnSkeleton")
        .Event(0.97f, "WalkWizard");
}

}  // namespace

FigureDesign Design() {
    const Head head = Body.GetHead();
    const Face::EyeStyle eyes{.size = 0.23f, .spacing = 0.36f, .white = 0xFFF7B0};
    FigureDesign design = Body.Design();
    design.skinColor = Color::Hex(0x9FE0C0);
    // There is no torso or leg here, since the robe covers where they would be.
    design.skin = {head.Ball(12, 8), Body.Arm(6).Paired(),
                   head.Wear(Ellipsoid({0.2f, 0.2f, 0.32f}, 7, 5).At({0, 0.03f, 1.08f})).Paint(0xFFD8E0)};
    // Sleeve and boot are modelled for one side and paired; the staff is not, so he holds just
    // one.
    design.gear = {Hat(head), Whiskers(head),
                   Robe(),    Sleeve().Paired(),
                   Staff(),   Body.Boot().Scale({1, 0.8f, 1.7f}).At({0, 0, 0.15f}).Paint(0xE23A8C).Paired()};
    design.face = head.Wrap({Face::Eyes(eyes), Face::Brows(eyes, 24, Palette::White)});
    design.deadFace = head.Wrap(Face::DeadEyes(eyes));
    // The strike is played at double speed.
    design.states = {
        StateFor(AnimationType::WizardWalk, Shuffle()), StateFor(AnimationType::EnemyWizard, Cast()),
        StateFor(AnimationType::WizardBaseAttack, StockClips::Attack(Body, "OnWizardHitBase", 2.2f))};
    return design;
}

}  // namespace WizardFigure
