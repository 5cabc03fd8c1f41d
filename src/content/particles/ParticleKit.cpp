/*
 * Turns a short description of a layer into a configured particle system. One helper makes a
 * single particle and another a burst; the public functions call one of them, or a sibling, and
 * then overwrite the motion, curves and facing that set their kind apart. Speeds, drag and gravity
 * are derived from the reach or height and the time asked for, so an effect can be resized or
 * slowed without retuning its physics. Times are divided by, so they must be above zero.
 */
#include "content/particles/ParticleKit.h"

#include "content/particles/ParticleColors.h"
#include "platform/scene/SceneObject.h"

using namespace ParticleColors;

namespace ParticleKit {
namespace {

/// Keeps flat shapes clear of the ground they are placed on, and of the turf that stands above the road.
constexpr float GroundClearance = 0.11f;
constexpr ParticleRange AnyAngle{0, 360};
/// Shares of a layer's size and time by which its particles differ.
constexpr ParticleRange SizeVariety{0.6f, 1};
// The time asked for is therefore the longest life: 0.6 s gives lives from 0.42 to 0.6 s.
constexpr ParticleRange LifeVariety{0.7f, 1};

// Sets no motion and no curves, which leaves both to the caller. The random angle keeps repeated
// effects from looking alike.
ParticleSystem& AddSingle(SceneObject& object, ParticleShape shape, const Single& single) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.emission = {.burst = 1, .lifetime = single.seconds, .delay = single.delay};
    system.look = {
        .sprite = SpriteOf(shape), .size = single.size, .colors = {single.color}, .angle = AnyAngle};
    return system;
}

// Motion is left to the caller. Without it the whole burst would lack its throw.
ParticleSystem& AddScatter(SceneObject& object, ParticleShape shape, const Scatter& scatter) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.emission = {
        .burst = scatter.count, .lifetime = LifeVariety * scatter.seconds, .delay = scatter.delay};
    system.look = {.sprite = SpriteOf(shape), .size = SizeVariety * scatter.size, .colors = scatter.colors};
    return system;
}

/// Fast at first, and all but still at `reach` when the time is up.
ParticleMotion Coasting(const Scatter& scatter, float slowestShare, ParticleRange spread) {
    // Under drag a particle covers its speed divided by the drag, so a speed of `reach * drag`
    // ends near `reach`. For a reach of 2 in 0.5 s the drag is 9 and the top speed 18; at the end
    // about 1% of that speed is left and 1.98 units are covered. `slowestShare` is likewise the
    // share of the reach that the slowest get.
    const float drag = 4.5f / scatter.seconds;
    return {.speed = ParticleRange(slowestShare, 1) * scatter.reach * drag,
            .spread = spread,
            .radius = scatter.reach * 0.1f,
            .drag = drag};
}

}  // namespace

ParticleSystem& AddFlash(SceneObject& object, ParticleShape shape, const Single& flash) {
    auto& system = AddSingle(object, shape, flash);
    // Opens at just over half its size, so that even a flash of 0.16 s reads at once; it is full
    // after about 0.05 s.
    system.look.sizeOverLife = {{0, 0.55f}, {0.3f, 1}, {0.6f, 0.85f}, {1, 0}};
    return system;
}

ParticleSystem& AddRing(SceneObject& object, const Single& ring) {
    auto& system = AddMark(object, ParticleShape::Ring, ring);
    // Replaces both curves of `AddMark`, but keeps its flat facing and its clearance. The ring
    // reaches its full size just as it turns invisible, so it never seems to stop.
    system.look.sizeOverLife = {{0, 0.15f}, {0.35f, 0.75f}, {1, 1}};
    system.look.alphaOverLife = {{0.45f, 1}, {1, 0}};
    return system;
}

ParticleSystem& AddMark(SceneObject& object, ParticleShape shape, const Single& mark) {
    constexpr float OpeningSeconds = 0.12f;
    constexpr float FadingSeconds = 0.8f;
    auto& system = AddSingle(object, shape, mark);
    // The start radius serves as a lift here: the lone particle begins this far up and stays
    // there.
    system.motion.radius = GroundClearance;
    system.look.facing = ParticleFacing::Flat;
    // The opening takes 0.12 s however long the mark lasts, so its share shrinks with the time:
    // 0.06 of a 2 s mark.
    system.look.sizeOverLife = {{0, 0.3f}, {OpeningSeconds / mark.seconds, 1}};
    // The last 0.8 s are for fading, so a 2 s mark is solid up to 0.6 of its life. Below 1.6 s the
    // floor of 0.5 takes over; without it, a mark shorter than 0.8 s would get a key before its
    // birth.
    system.look.alphaOverLife = {{std::max(1 - FadingSeconds / mark.seconds, 0.5f), 1}, {1, 0}};
    return system;
}

ParticleSystem& AddSteady(SceneObject& object, ParticleShape shape, float size, Color color) {
    // The one particle is never followed by another, so it gets a life that no session is expected
    // to outlast.
    constexpr float DaySeconds = 24 * 60 * 60;
    auto& system = AddSingle(object, shape, {.size = size, .color = color, .seconds = DaySeconds});
    system.look.standOff = 0;
    return system;
}

ParticleSystem& AddPuffs(SceneObject& object, const Scatter& puffs) {
    auto& system = AddScatter(object, ParticleShape::Puff, puffs);
    system.motion = Coasting(puffs, 0.45f, {0, 100});
    // Negative gravity lifts. Against the drag it settles at 0.7 of the reach per lifetime, which
    // raises a puff by about 0.55 of the reach, as it takes a while to get up to that pace.
    system.motion.gravity = -0.7f * puffs.reach * system.motion.drag / puffs.seconds;
    system.look.sizeOverLife = {{0, 0.45f}, {0.2f, 1}, {0.6f, 0.8f}, {1, 0}};
    system.look.angle = {-30, 30};
    system.look.spin = {-50, 50};
    return system;
}

ParticleSystem& AddDustRing(SceneObject& object, const Scatter& dust) {
    auto& system = AddPuffs(object, dust);
    // Replaces the whole motion, and with it the lift that `AddPuffs` has set. The narrow spread,
    // just above level, and the nearly equal speeds keep the puffs together as a ring.
    system.motion = Coasting(dust, 0.85f, {82, 88});
    return system;
}

ParticleSystem& AddSparks(SceneObject& object, const Scatter& sparks, ParticleShape shape) {
    auto& system = AddScatter(object, shape, sparks);
    // The spread goes past 90 degrees, so some sparks fly slightly downward.
    system.motion = Coasting(sparks, 0.7f, {10, 110});
    system.look.facing = ParticleFacing::Stretched;
    system.look.aspect = 2.4f;
    system.look.sizeOverLife = {{0, 0.8f}, {0.35f, 1}, {1, 0}};
    system.look.standOff = 2;
    return system;
}

ParticleSystem& AddChunks(SceneObject& object, ParticleShape shape, const Scatter& chunks) {
    auto& system = AddScatter(object, shape, chunks);
    // They peak before half their time is up, and are back at the ground as it ends.
    const float speed = 3.2f * chunks.reach / chunks.seconds;
    // Speed and gravity both follow from the time, so the arc keeps its shape at any duration. A
    // reach of 2 in 1 s gives a top speed of 6.4 and a gravity of 11.5, and a chunk thrown
    // straight up peaks at about 0.46 s. Changing one factor alone leaves chunks in the air, or
    // under the ground, when their time ends.
    system.motion = {.speed = ParticleRange(0.7f, 1) * speed,
                     .spread = {10, 40},
                     .radius = chunks.reach * 0.15f,
                     .gravity = 1.8f * speed / chunks.seconds,
                     .drag = 0.8f / chunks.seconds};
    system.look.sizeOverLife = {{0, 0.6f}, {0.1f, 1}, {0.75f, 1}, {1, 0}};
    system.look.angle = AnyAngle;
    system.look.spin = {-420, 420};
    system.look.standOff = 1.5f;
    return system;
}

ParticleSystem& AddGlints(SceneObject& object, ParticleShape shape, const Scatter& glints) {
    auto& system = AddScatter(object, shape, glints);
    system.motion = Coasting(glints, 0.6f, {0, 110});
    // The second swell, at 0.65, is what makes them glint.
    system.look.sizeOverLife = {{0, 0.3f}, {0.2f, 1}, {0.45f, 0.7f}, {0.65f, 0.95f}, {1, 0}};
    system.look.spin = {-120, 120};
    system.look.standOff = 1.5f;
    return system;
}

ParticleSystem& AddRising(SceneObject& object, ParticleShape shape, const Stream& stream) {
    // Lift against drag makes them climb at a steady pace, however the object is turned.
    const float drag = 5 / stream.seconds;
    // The lift settles at 1.25 times the height per lifetime; the slow start costs the extra
    // quarter, so a particle that lives its full time climbs just about `height`. With a height of
    // 2 in 1 s, the drag is 5, the gravity -12.5 and the steady pace 2.5 a second. World space is
    // what leaves the particles behind when the object moves.
    return object.AddComponent<ParticleSystem>(
        ParticleEmission{.rateOverTime = stream.rate,
                         .lifetime = LifeVariety * stream.seconds,
                         .duration = stream.duration},
        ParticleMotion{.spread = 90,
                       .radius = {stream.radius * 0.3f, stream.radius},
                       .gravity = -1.25f * stream.height * drag / stream.seconds,
                       .drag = drag,
                       .worldSpace = true},
        ParticleLook{.sprite = SpriteOf(shape),
                     .size = SizeVariety * stream.size,
                     .colors = stream.colors,
                     .sizeOverLife = {{0, 0.2f}, {0.2f, 1}, {0.7f, 0.85f}, {1, 0}}});
}

ParticleSystem& AddFlames(SceneObject& object, const Stream& flames) {
    auto& system = AddRising(object, ParticleShape::Flame, flames);
    // `AddRising` has stored the colours as a choice for each particle. Here they are a course
    // over its life, so the choice is cleared first.
    system.look.colors.clear();
    system.look.colorOverLife = flames.colors.empty() ? std::vector{Yellow, Orange, Red, Red} : flames.colors;
    system.look.sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {0.6f, 0.8f}, {1, 0}};
    system.look.aspect = 1.25f;
    system.look.angle = {-12, 12};
    system.look.standOff = 0.8f;
    return system;
}

ParticleSystem& AddSmoke(SceneObject& object, const Stream& smoke) {
    auto& system = AddRising(object, ParticleShape::Puff, smoke);
    // Only fills in for a missing list, so a caller's own colours survive.
    if (smoke.colors.empty()) system.look.colors = {Soot, Ash};
    system.look.sizeOverLife = {{0, 0.3f}, {0.5f, 1}, {1, 0}};
    system.look.spin = {-60, 60};
    return system;
}

ParticleSystem& AddConfetti(SceneObject& object, float height) {
    constexpr float Drag = 3;
    // Speed over drag gives throws of 0.5 to 1.3 times `height`, before gravity takes its share.
    // The paper then sinks at a third of `height` a second. As each piece outlives two intervals
    // of 0.9 s, bursts overlap and about 120 pieces are in the air.
    auto& system = object.AddComponent<ParticleSystem>(
        ParticleEmission{.burst = 45, .burstInterval = 0.9f, .lifetime = {2, 2.8f}},
        ParticleMotion{.speed = ParticleRange(0.5f, 1.3f) * height * Drag,
                       .spread = {0, 32},
                       .gravity = height,
                       .drag = Drag,
                       .worldSpace = true},
        ParticleLook{.sprite = SpriteOf(ParticleShape::Paper),
                     .size = SizeVariety * height * 0.09f,
                     .colors = {Red, Yellow, Green, Cyan, Pink, Violet, Orange},
                     .sizeOverLife = {{0.85f, 1}, {1, 0}},
                     .angle = AnyAngle,
                     .spin = {-200, 200},
                     .tumble = {250, 600}});
    // Keeps the paper flying while the game's own time is slowed or stopped.
    system.unscaledTime = true;
    return system;
}

}  // namespace ParticleKit
