// Hits, and things that break or splash.

#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/particles/ParticleTemplates.h"
#include "platform/scene/Templates.h"

using namespace ParticleColors;
using namespace ParticleKit;

namespace {

using enum ParticleShape;

/// A white poof with stars.
void BuildChibiPop(SceneObject& root) {
    // No colours are passed, which leaves the puffs white; the stars are added later and so are
    // drawn over them.
    AddPuffs(root, {.count = 7, .size = 0.8f, .reach = 0.6f, .seconds = 0.5f});
    AddChunks(root, Star,
              {.count = 5, .size = 0.45f, .reach = 1.5f, .seconds = 0.65f, .colors = {Yellow, Pink}});
}

/// Metal on metal.
void BuildGateHit(SceneObject& root) {
    AddSparks(
        root,
        {.count = 12, .size = 0.24f, .reach = 1.6f, .seconds = 0.4f, .colors = {Orange, Yellow, White}});
    // The smaller white twinkle lies on the gold one and ends 0.04 s sooner, so the glint fades
    // through gold.
    AddFlash(root, Twinkle, {.size = 2.2f, .color = Gold, .seconds = 0.22f});
    AddFlash(root, Twinkle, {.size = 1.3f, .color = White, .seconds = 0.18f});
}

/// Earth churned up as a wizard's stone rises. It is shown at half size, half a unit above the ground.
void BuildStoneEffect(SceneObject& root) {
    AddGlints(root, Twinkle,
              {.count = 8, .size = 0.9f, .reach = 2.2f, .seconds = 0.9f, .colors = {Violet, Pink}});
    // At half size, 0.8 down becomes 0.4. From half a unit up, that puts the dust and clods 0.1
    // above the ground.
    SceneObject& ground = root.AddChild("Ground", {0, -0.8f, 0});
    auto& dust =
        AddDustRing(ground, {.count = 7, .size = 1.7f, .reach = 1.8f, .seconds = 0.5f, .colors = {Dust}});
    auto& clods = AddChunks(ground, Rock,
                            {.count = 3, .size = 0.8f, .reach = 2.6f, .seconds = 0.5f, .colors = {Earth}});
    // Both layers burst together at 0, 0.2 and 0.4 s; the next burst, at 0.6 s, is past the
    // duration. Three heaves give 21 puffs and 9 clods, so the counts above are for one heave.
    for (ParticleSystem* layer : {&dust, &clods}) {
        layer->emission.burstInterval = 0.2f;
        layer->emission.duration = 0.45f;
    }
}

/// The ice that falls off a thawed enemy.
void BuildIceDebris(SceneObject& root) {
    AddDustRing(root, {.count = 6, .size = 0.6f, .reach = 0.7f, .seconds = 0.5f, .colors = {Ice, White}});
    // The shards and flakes fall from chest height, while the frosty dust stays at the feet.
    SceneObject& chest = root.AddChild("Chest", {0, 0.6f, 0});
    AddChunks(chest, Shard,
              {.count = 9, .size = 0.55f, .reach = 1.4f, .seconds = 0.7f, .colors = {Cyan, Ice}});
    AddGlints(chest, Snowflake, {.count = 4, .size = 0.45f, .reach = 1, .seconds = 0.9f, .colors = {Ice}});
}

void BuildGroundCrack(SceneObject& root) {
    // `WithAlpha` replaces the 0.6 that `Scorch` carries. The crack begins to fade at 1.7 s, long
    // after the dust and stones are gone at 0.6 s.
    AddMark(root, Crack, {.size = 3.4f, .color = Scorch.WithAlpha(0.9f), .seconds = 2.5f});
    AddDustRing(root, {.count = 11, .size = 0.7f, .reach = 1.6f, .seconds = 0.6f, .colors = {Dust}});
    AddChunks(root, Rock, {.count = 6, .size = 0.32f, .reach = 1.3f, .seconds = 0.6f, .colors = {Earth}});
}

/// Shown half a unit above the ground.
void BuildSlimyLiquid(SceneObject& root) {
    constexpr Color Goo = Color::Hex(0x14D2A0);  // Bluer than any grass it lands on.
    // Undoes the half unit that the effect is raised by; `AddMark` then adds its own small
    // clearance.
    AddMark(root.AddChild("Puddle", {0, -0.5f, 0}), Splat,
            {.size = 2.6f, .color = Goo.WithAlpha(0.9f), .seconds = 2.2f});
    auto& drops = AddChunks(
        root, Drop, {.count = 14, .size = 0.55f, .reach = 2.2f, .seconds = 0.8f, .colors = {Goo, Lime}});
    drops.look.facing = ParticleFacing::Stretched;
    // `AddChunks` gives a random angle and spin. Stretched drops line up with their flight, and
    // either value would turn them off their course, so both are cleared.
    drops.look.angle = drops.look.spin = 0;
    drops.look.aspect = 1.2f;
    AddGlints(root, Bubble, {.count = 5, .size = 0.5f, .reach = 1.2f, .seconds = 0.9f, .colors = {Lime}});
    AddFlash(root, Splat, {.size = 2, .color = Lime, .seconds = 0.22f});
}

/// Chips knocked off a boss's body. It is placed at the feet, and enlarged by half.
void BuildGolemDebris(SceneObject& root) {
    AddDustRing(root, {.count = 6, .size = 0.5f, .reach = 0.8f, .seconds = 0.5f, .colors = {Dust}});
    // Enlarged by half, this lies 1.05 above the feet and 0.6 toward -Z.
    SceneObject& chest = root.AddChild("Chest", {0, 0.7f, -0.4f});
    AddChunks(chest, Rock,
              {.count = 8, .size = 0.36f, .reach = 1.4f, .seconds = 0.7f, .colors = {Earth, Stone, Dust}});
    AddFlash(chest, Burst, {.size = 1.1f, .color = Cream, .seconds = 0.16f}).look.standOff = 1;
}

void BuildSpikeLogBlast(SceneObject& root) {
    // Half extents, so puffs and splinters start anywhere along 1.4 units in X and not from one
    // point. The sparks and the flash keep to the middle.
    const Vec3 halfLog{0.7f, 0, 0};
    AddPuffs(root, {.count = 9, .size = 1, .reach = 0.9f, .seconds = 0.65f, .colors = {Dust, Cream}})
        .motion.box = halfLog;
    AddChunks(
        root, Splinter,
        {.count = 13, .size = 0.8f, .reach = 2.2f, .seconds = 0.9f, .colors = {Earth, Color::Hex(0xEDB871)}})
        .motion.box = halfLog;
    // Shards in place of the default sparks; they still fly point first, as `AddSparks` stretches
    // any shape it is given.
    AddSparks(root, {.count = 7, .size = 0.28f, .reach = 2, .seconds = 0.5f, .colors = {Stone}}, Shard);
    AddFlash(root, Burst, {.size = 2, .color = Cream, .seconds = 0.16f});
}

/// A rolling stone shows it at twice this size.
void BuildStoneExplosion(SceneObject& root) {
    // Sizes here count double on screen: the ring opens to 4.4, and even the smallest rock, 0.6 of
    // 0.32, comes to about 0.38, which can still be made out.
    AddRing(root, {.size = 2.2f, .seconds = 0.4f});
    AddPuffs(root, {.count = 9, .size = 0.7f, .reach = 0.6f, .seconds = 0.7f, .colors = {Stone, White}});
    AddChunks(root, Rock,
              {.count = 10, .size = 0.32f, .reach = 1.3f, .seconds = 0.8f, .colors = {Ash, Stone}});
}

}  // namespace

// Some keys are broader than what they show: "Debris" is the ice of a thawed enemy alone. A
// builder that is not listed here cannot be created by name.
void RegisterDebrisParticles() {
    Templates::Register("ChibiPopParticle", BuildChibiPop);
    Templates::Register("GateHitParticle", BuildGateHit);
    Templates::Register("StoneEffect", BuildStoneEffect);
    Templates::Register("Debris", BuildIceDebris);
    Templates::Register("GroundCrack", BuildGroundCrack);
    Templates::Register("SlimyLiquid", BuildSlimyLiquid);
    Templates::Register("GolemDebris", BuildGolemDebris);
    Templates::Register("SpikeLogBlast", BuildSpikeLogBlast);
    Templates::Register("StoneExplosion", BuildStoneExplosion);
}
