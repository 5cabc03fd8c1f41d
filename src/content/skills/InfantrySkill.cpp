/*
 * Registers the Minion skill, whose spawner stands on a glowing rune, and the "Minion" template, a
 * walking clockwork bomb. WalkingBomb describes the skeleton, skin, gear, face and run cycle;
 * BuildMinion turns that design into a figure and adds the spark, trigger, bomb point and tuned
 * speed. The body, key, fuse, collider and bomb point are all placed from Belly and move with it,
 * but the hips have their own constant.
 */
#include "content/base/CastleColors.h"
#include "content/figures/Face.h"
#include "content/figures/Figure.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/skills/SkillKit.h"
#include "content/skills/Skills.h"
#include "platform/physics/Collider.h"
#include "platform/render/shapes/Shapes.h"
#include "skills/infantry/Minion.h"
#include "skills/infantry/MinionSpawner.h"

using namespace Shapes;

namespace {

constexpr float Radius = 0.47f;
constexpr Vec3 Belly{0, 0.76f, 0};
constexpr Vec3 Hip{0.21f, 0.4f, 0};
constexpr Vec3 Keyhole = Belly + Vec3(0, 0.05f, -Radius);
// Comes to (0.14, 1.65, 0.08). Both the tip of the fuse and the spark use it, which keeps them
// joined.
constexpr Vec3 FuseEnd = Belly + Vec3(0.14f, Radius + 0.42f, 0.08f);
constexpr Vec3 SpawnerPosition{0, 0.5f, 3};

/// On its back, which is the side that the player mostly sees.
Model WindingKey() {
    // Built with its stem along Y, then turned so that the stem points to -Z, out of the back. The
    // turn has to come before the move to the keyhole, or it would swing the key away from it.
    const Model key{Cylinder(0.055f, 0.3f, 4).At({0, 0.1f, 0}),
                    Torus(0.13f, 0.06f, 6, 3).Turn({90, 0, 0}).At({0.17f, 0.32f, 0}).Paired()};
    return key.Turn({-90, 0, 0}).At(Keyhole).Paint(Palette::Gold).On("Key");
}

Model Fuse() {
    const Vec3 top = Belly + Axis::Up * Radius;
    return {Cylinder(0.16f, 0.18f, 6).At(top).Paint(Palette::Gold),
            Tube({{top, 0.05f}, {top + Vec3(0.02f, 0.27f, 0), 0.05f}, {FuseEnd, 0.04f}}, 4)
                .Paint(Palette::Ivory)};
}

/// A clockwork bomb in the castle's colours.
FigureDesign WalkingBomb() {
    // The whole body is a Head, which lets the face be wrapped onto the same ball that forms the
    // skin.
    const Head ball{Belly, Vec3(Radius), "Body"};
    const Model leg{Limb(Hip, {Hip.x, 0.12f, 0}, 0.06f, 0.06f, 4).Paint(Palette::DarkIron),
                    Ellipsoid({0.15f, 0.11f, 0.22f}, 6, 3).At({Hip.x, 0.1f, 0.06f}).Paint(Palette::Gold)};
    FigureDesign design;
    // Joints are given in the figure's space, not relative to their parents: Key hangs from Body,
    // yet Keyhole already includes Belly.
    design.skeleton = {{"Body", "", Belly},
                       {"Key", "Body", Keyhole},
                       {"LegR", "Body", Hip},
                       {"LegL", "Body", Hip * Vec3(-1, 1, 1)}};
    design.skinColor = Color::Hex(CastleColors::Blue);
    design.skin = ball.Ball(10, 7).Paint(0x50507A, Palette::White);
    // Only the right leg is modelled; Paired supplies the left one.
    design.gear = {Fuse(), WindingKey(), leg.On("LegR").Paired()};
    design.face = ball.Wrap({Face::Eyes(), Face::Brows({}, 12)});
    // The legs swing twice per loop, so one swing takes half of it, and the mirrored leg's shift
    // of a quarter loop is half a swing: one leg is forward while the other is back. Four hops
    // give one for each step. The key turns once in 0.8 s, about the Z axis of its stem.
    design.states = {StateFor(AnimationType::NormalRun, AnimationClip::Loop(0.8f)
                                                            .Swing("LegR", {45, 0, 0}, 2)
                                                            .Mirror("LegR", "LegL", 0.25f)
                                                            .Hop("Body", 0.09f, 4)
                                                            .Swing("Body", {0, 0, 9}, 2)
                                                            .Spin("Key", {0, 0, 360}))};
    return design;
}

void BuildMinion(SceneObject& root) {
    using namespace ParticleColors;
    const Rig rig = AddFigure(root, SharedFigure(WalkingBomb)).rig;
    // Attached to the Body bone, so the spark hops and sways with the fuse.
    SceneObject& spark = rig.Attach("Body", "Spark", FuseEnd);
    ParticleKit::AddRising(spark, ParticleShape::Twinkle,
                           {.rate = 14,
                            .size = 0.35f,
                            .radius = 0.1f,
                            .height = 0.4f,
                            .seconds = 0.45f,
                            .colors = {Yellow, Orange}});
    // A flash lasts 0.2 s and a new one starts every 0.1 s, so they overlap and the fuse flickers
    // without going dark.
    ParticleKit::AddFlash(spark, ParticleShape::Burst, {.size = 0.6f, .color = Yellow, .seconds = 0.2f})
        .emission.burstInterval = 0.1f;

    const JsonNode tuning = SkillKit::Tuning(SkillType::Minion);
    // Centred on the belly, since the figure's origin is at its feet.
    root.AddComponent<SphereCollider>(
            tuning["hitRadius"].Within(SkillKit::SmallestReach, SkillKit::LargestReach).Float(), Belly)
        .isTrigger = true;
    auto& minion = root.AddComponent<Minion>();
    minion.bomb = root.AddChild("Bomb", Belly).GetTransform();
    // A walker's speed, where 2 is one unit a second.
    minion.speed = tuning["speed"].Within(SkillKit::SlowestFlight, SkillKit::FastestFlight).Float();
}

void BuildSpawner(SceneObject& root) {
    const Color blue = Color::Hex(CastleColors::Blue);
    root.GetTransform().SetPosition(SpawnerPosition);
    SceneObject& mark = root.AddChild("Mark");
    ParticleKit::AddSteady(mark, ParticleShape::Rune, 1.6f, blue).look.facing = ParticleFacing::Flat;
    // The interval equals the ring's life, so the next ring starts just as the last one ends.
    ParticleKit::AddRing(mark, {.size = 2, .color = ParticleColors::Cyan, .seconds = 1.2f})
        .emission.burstInterval = 1.2f;

    auto& skill = root.AddComponent<MinionSpawner>();
    // The rune and the ring share one child, so the spawner can handle both through a single
    // object, apart from its own.
    skill.particle = mark;
}

}  // namespace

void RegisterInfantry() {
    SkillKit::Register(SkillType::Minion, BuildSpawner, {"speed", "hitRadius"});
    Templates::Register("Minion", BuildMinion);
}
