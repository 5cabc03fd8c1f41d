/*
 * Models the toad out of simple shapes and gives it a walk, a throw and an attack. The parts are
 * placed from the measurements of `Body` and tied to its bones by name, so a change to those
 * measurements moves them too. One-sided parts are made for the right and mirrored with `Paired`,
 * mostly in `Design`, which gathers everything. The flask is shared: it is both the still on the
 * toad's back and the bottle that it throws.
 */
#include "content/bosses/bottle/ToadFigure.h"

#include "content/bosses/Throwers.h"
#include "content/figures/StockClips.h"
#include "platform/render/shapes/Shapes.h"

using namespace Shapes;

namespace ToadFigure {

namespace {

constexpr std::uint32_t DarkHide = 0xF2700F;
constexpr std::uint32_t Hide = 0xFFA826;
constexpr std::uint32_t Throat = 0xFFEDB5;
constexpr std::uint32_t Apron = 0x1B8FA6;
constexpr std::uint32_t Glass = 0xD5F6FF;

/// The right eye, which bulges from the top of the head.
Head Eyeball() {
    // With a radius of 0.33 at 0.42 above the head's centre, the eye tops out at 0.75, where the
    // head itself ends at 0.48.
    return {Body.GetHead().center + Vec3(0.46f, 0.42f, 0.2f), Vec3(0.33f)};
}

Model Jowls(const Head& head) {
    const Model wart = Sphere(0.1f, 5, 3).Scale({0.8f, 1, 1}).Paint(0xD9480F);
    std::vector<TubePoint> smile;
    // Eleven points follow the unit circle from -1.2 to 1.2 radians across the front. Height grows
    // with the square of the angle, from 0.02 in the middle to about 0.25 at the corners, and a
    // radius of 0 there tapers the mouth to points.
    for (int step = -5; step <= 5; ++step) {
        const float angle = step * 0.24f;
        smile.push_back({{std::sin(angle), 0.02f + 0.16f * angle * angle, std::cos(angle)},
                         std::abs(step) == 5 ? 0 : 0.065f});
    }
    return {head.Ball(14, 8).Paint(DarkHide, Hide),
            head.Wear({Ellipsoid({0.86f, 0.66f, 0.8f}, 10, 5).At({0, -0.42f, 0.26f}).Paint(Throat),
                       Tube(smile, 4).Paint(Palette::Mouth),
                       Model{wart.At({0.84f, 0.5f, 0}), wart.At({0.66f, 0.5f, -0.55f})}.Paired(),
                       Sphere(0.05f, 4, 3).At({0.1f, 0.52f, 0.84f}).Paint(Palette::Mouth).Paired()})};
}

/// A toad's level pupil under a heavy, scheming lid.
Model OpenEye() {
    // The lid is a dome 15% larger than the eyeball, so it clears the surface. It is tipped back
    // to leave the front open, and toward the middle of the head, so that it sits lower on the
    // inner side.
    const Head eye = Eyeball();
    return {eye.Wrap(Face::Spot({-0.1f, 0.08f}, {0.45f, 0.3f}, Palette::Ink, 2)),
            eye.Wear(Dome(1.15f, 10, 3).Turn({-48, 0, 22})).Paint(DarkHide, Hide)};
}

Model Still() {
    const Model hoop = Torus(0.68f, 0.07f, 10, 4).Paint(Palette::Bronze);
    // Leaves the flask at the height of its neck, 1.4 * 0.68 = 0.95, bends down the right side and
    // comes forward to end just inside the coat, which joins the still to the toad.
    const Model pipe = Tube({{{0.1f, 0.95f, 0}, 0.07f},
                             {{0.6f, 1.05f, 0}, 0.07f},
                             {{0.95f, 0.7f, 0}, 0.07f},
                             {{0.95f, 0, 0}, 0.07f},
                             {{0.5f, -0.85f, 0.6f}, 0.07f}})
                           .Paint(Palette::Bronze, Palette::Gold);
    return Model{Flask().Scale(0.68f), hoop.At({0, -0.12f, 0}), pipe}
        .At(Body.Center() + Vec3(0, 1.15f, -1.1f))
        .On("Body");
}

Model Belly() {
    const Model vial{Capsule(0.09f, 0.34f, 5, 1).Paint(Potion),
                     Cylinder(0.06f, 0.1f, 4).At({0, 0.2f, 0}).Paint(Palette::Ivory)};
    // At 0.77 forward the vial rests on the coat, whose depth is 0.72 * 1.05 = 0.756. One vial in
    // the middle and a mirrored pair at 22 degrees make three.
    const Model rack = vial.At({0, -0.16f, 0.77f});
    // The belt is painted before the coat is moved into place, so its heights count from the
    // coat's own centre.
    const Model coat =
        Ellipsoid(Body.torso * Vec3(1, 1.05f, 1.05f), 12, 7)
            .Paint(0x13657F, Apron)
            .PaintWhere(Palette::Leather, [](Vec3 at) { return at.y < -0.15f && at.y > -0.45f; });
    return Model{coat, rack, rack.Turn({0, 22, 0}).Paired()}.At(Body.Center() + Vec3(0, 0.05f, 0)).On("Body");
}

Model Flipper() {
    const Model toe = Limb({}, {0, 0, 0.48f}, 0.12f, 0.11f, 5);
    // The order matters: the side toes are mirrored while the foot still points straight ahead,
    // which keeps the fan even, and only then does the whole foot turn out by 18 degrees.
    return Model{toe, toe.Turn({0, 32, 0}).Paired()}
        .Turn({0, 18, 0})
        .At({Body.Hip().x, 0.11f, 0.1f})
        .On("LegR");
}

AnimationClip Waddle() {
    return StockClips::Walk(
               Body,
               {.seconds = 0.85f, .stride = 36, .armSwing = 22, .lean = 0, .waddle = 9, .bounce = 0.05f})
        .Pulse("Head", {0.04f, 0.03f, 0.02f});
}

}  // namespace

Model Flask() {
    // The bulb is 1 wide at its broadest and reaches down to -1, so scaling the flask by a number
    // gives a bulb of that radius. The last point is also the neck's first, which leaves no gap
    // between potion and glass.
    const Model potion = Lathe({{0, -1}, {0.7f, -0.72f}, {1, -0.1f}, {0.88f, 0.48f}, {0.68f, 0.72f}}, 10, 80);
    const Model neck =
        Lathe({{0.68f, 0.72f}, {0.32f, 0.98f}, {0.3f, 1.4f}, {0.44f, 1.5f}, {0, 1.52f}}, 10, 60);
    return {potion.Paint(DeepPotion, Potion), neck.Paint(Glass),
            Cylinder(0.26f, 0.36f, 6).At({0, 1.66f, 0}).Paint(Palette::Wood)};
}

FigureDesign Design() {
    FigureDesign design = Body.Design();
    design.skin = {Jowls(Body.GetHead()),
                   Model{Body.Arm(6), Body.Leg(6), Flipper()}.Paint(DarkHide, Hide).Paired()};
    design.gear = {Belly(), Still(), Eyeball().Ball(9, 6).Paint(0xFFFBE0).Paired()};
    design.face = OpenEye().Paired();
    // The spacing is 0 because the mark is wrapped on one eyeball and then mirrored to the other.
    design.deadFace = Eyeball().Wrap(Face::DeadEyes({.size = 0.5f, .spacing = 0}).At({0, 0, 0.06f})).Paired();
    // The throw lasts 1.2 seconds, so `Throw` sends its release event at 0.66 of that, about 0.79
    // seconds in, and its end event at 0.97, about 1.16.
    design.states = {
        StateFor(AnimationType::HeimerdingerWalk, Waddle()),
        StateFor(AnimationType::HeimerdingerThrow,
                 Throwers::Throw(Body, 1.2f, "HeimerdingerSendMagicBottle", "HeimerdingerEndThrowing")),
        StateFor(AnimationType::HeimerdingerAttack, StockClips::Attack(Body, "OnHeimerdingerHitBase", 1.2f))};
    return design;
}

}  // namespace ToadFigure
