// Explosions, fire, lightning and magic.

#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/particles/ParticleTemplates.h"
#include "content/particles/SoundOnCreate.h"
#include "platform/scene/Templates.h"

using namespace ParticleColors;
using namespace ParticleKit;

namespace {

using enum ParticleShape;

/// Every explosion is heard as it appears.
void AddBang(SceneObject& root) {
    root.AddComponent<SoundOnCreate>().sound = AudioType::Explosion;
}

/// A bomber's or a soldier's bomb: a round fireball that turns to smoke.
void BuildFireball(SceneObject& root) {
    AddBang(root);
    AddMark(root, Glow, {.size = 3, .color = Scorch, .seconds = 2});
    AddRing(root, {.size = 5, .color = Cream, .seconds = 0.45f});
    // The smoke is added before the fire, so it is drawn under it. It starts 0.1 s late and lasts
    // up to 1.2 s, while the flames are gone by 0.6 s, and so it is what remains.
    AddPuffs(
        root,
        {.count = 8, .size = 1.5f, .reach = 1.3f, .seconds = 1.1f, .colors = {Soot, Ash}, .delay = 0.1f});
    // `Scatter::colors` only hands out one colour to a particle. To make each puff cool from
    // yellow to soot, the course over its life is set on the returned system.
    AddPuffs(root, {.count = 10, .size = 1.7f, .reach = 1.2f, .seconds = 0.6f}).look.colorOverLife = {
        Yellow, Orange, Red, Soot};
    AddPuffs(root, {.count = 5, .size = 1.3f, .reach = 0.6f, .seconds = 0.42f}).look.colorOverLife = {
        Cream, Yellow, Orange};
    AddSparks(root, {.count = 10, .size = 0.3f, .reach = 2.6f, .seconds = 0.55f, .colors = {Yellow, Orange}});
    AddFlash(root, Burst, {.size = 3, .color = Cream, .seconds = 0.16f});
}

/// A pillar of blue fire.
void BuildBlueBlast(SceneObject& root) {
    AddBang(root);
    AddRing(root, {.size = 4.5f, .color = Blue, .seconds = 0.5f});
    AddDustRing(root, {.count = 10, .size = 0.9f, .reach = 1.5f, .seconds = 0.7f, .colors = {Stone, White}});
    // At 60 a second for 0.35 s this makes about 21 flames. The last of them die by about 0.95 s,
    // as each lives 0.6 s at most.
    AddFlames(root, {.rate = 60,
                     .size = 1.6f,
                     .radius = 0.6f,
                     .height = 3.5f,
                     .seconds = 0.6f,
                     .colors = {White, Cyan, Blue, Violet},
                     .duration = 0.35f});
    AddFlash(root, Burst, {.size = 2.8f, .color = Ice, .seconds = 0.18f});
}

/// A sharp red crack, with scraps of the wrapper.
void BuildDynamiteExplosion(SceneObject& root) {
    AddBang(root);
    AddMark(root, Crack, {.size = 2.4f, .color = Scorch, .seconds = 1.8f});
    AddPuffs(root,
             {.count = 7, .size = 1.1f, .reach = 1, .seconds = 0.9f, .colors = {Soot, Ash}, .delay = 0.08f});
    // Three bursts laid over one another, from large to small: a white heart in gold in red. The
    // smaller ones also end sooner, so the crack cools from the inside out. Adding them in another
    // order would bury the white.
    AddFlash(root, Burst, {.size = 3.2f, .color = Red, .seconds = 0.34f});
    AddFlash(root, Burst, {.size = 2.3f, .color = Gold, .seconds = 0.3f});
    AddFlash(root, Burst, {.size = 1.3f, .color = White, .seconds = 0.24f});
    AddSparks(root, {.count = 9, .size = 0.26f, .reach = 2.2f, .seconds = 0.5f, .colors = {Yellow}});
    AddChunks(root, Paper, {.count = 9, .size = 0.36f, .reach = 2, .seconds = 1, .colors = {Red}})
        .look.tumble = {300, 600};
}

/// Burns until it is removed. Its flames stand around the victim, some behind, so as not to hide it.
void BuildEnemyFire(SceneObject& root) {
    // No duration is given for the streams here, so they take the endless default and keep
    // burning. About two or three puffs of smoke are alive at a time.
    AddSmoke(root.AddChild("Smoke", {0, 1.2f, 0.2f}),
             {.rate = 3, .size = 0.65f, .radius = 0.25f, .height = 1.4f, .seconds = 1});
    SceneObject& body = root.AddChild("Flames", {0, 0.35f, 0});
    auto& flames =
        AddFlames(body, {.rate = 13, .size = 1.15f, .radius = 0.4f, .height = 1.4f, .seconds = 0.6f});
    // Two flames at once, so that the fire shows from the start and need not wait for the steady
    // rate to build up.
    flames.emission.burst = 2;
    // Replaces the 0.8 that `AddFlames` sets, so it has to come after that call.
    flames.look.standOff = 0.2f;
    AddRising(root, Twinkle,
              {.rate = 4, .size = 0.3f, .radius = 0.6f, .height = 2.4f, .seconds = 0.8f, .colors = {Yellow}});
}

/// Bolts that crackle out three times.
void BuildElectricDeath(SceneObject& root) {
    AddFlash(root, Glow, {.size = 2.8f, .color = Blue.WithAlpha(0.8f), .seconds = 0.5f});
    auto& bolts = AddSparks(
        root, {.count = 5, .size = 0.75f, .reach = 1.1f, .seconds = 0.24f, .colors = {Yellow, Cyan}}, Bolt);
    bolts.look.aspect = 1.6f;
    // Bursts fall at 0, 0.13 and 0.26 s; the next would come at 0.39 s, after the 0.3 s are over.
    // That makes 15 bolts in all. A longer duration or a shorter interval changes the number of
    // crackles.
    bolts.emission.burstInterval = 0.13f;
    bolts.emission.duration = 0.3f;
    AddGlints(root, Twinkle,
              {.count = 7, .size = 0.4f, .reach = 1.4f, .seconds = 0.7f, .colors = {Cyan, White}});
    AddFlash(root, Twinkle, {.size = 1.8f, .color = White, .seconds = 0.18f});
}

/// The bottle shatters and leaves a bubbling circle, out of which its bombs roll.
void BuildMagicBomb(SceneObject& root) {
    AddBang(root);
    constexpr float Seconds = 12.5f;
    // The bubbles stop at 11 s and live 1.2 s at most, so the last is gone by 12.2 s, before the
    // marks on the ground run out at 12.5 s. Keep the gap longer than a bubble's life if either
    // time changes.
    constexpr float Bubbling = Seconds - 1.5f;
    AddMark(root, Splat, {.size = 2.8f, .color = Color::Hex(0x5B23B0, 0.85f), .seconds = Seconds});
    // `AddMark` sets no spin, so only the rune turns, over a splat that lies still.
    AddMark(root, Rune, {.size = 3.2f, .color = Pink, .seconds = Seconds}).look.spin = 40;
    AddRing(root, {.size = 5, .color = Violet, .seconds = 0.5f});
    AddRising(root, Bubble,
              {.rate = 7,
               .size = 0.55f,
               .radius = 1.2f,
               .height = 1.7f,
               .seconds = 1.2f,
               .colors = {Pink, Violet},
               .duration = Bubbling});
    AddRising(root, Twinkle, {.rate = 4, .size = 0.4f, .radius = 1.4f, .height = 1.2f, .duration = Bubbling});
    AddPuffs(root, {.count = 9, .size = 1.3f, .reach = 1.2f, .seconds = 0.9f, .colors = {Violet, Pink}});
    AddChunks(root, Shard, {.count = 7, .size = 0.4f, .reach = 1.8f, .seconds = 0.7f, .colors = {Ice}});
}

}  // namespace

void RegisterBlastParticles() {
    // The strings are the keys that templates are looked up by, and differ from the builders'
    // names: "Explosion2" is the blue blast. They have to stay equal to the names of the particle
    // kinds.
    Templates::Register("Explosion1", BuildFireball);
    Templates::Register("Explosion2", BuildBlueBlast);
    Templates::Register("DynamiteExplosion", BuildDynamiteExplosion);
    Templates::Register("GA_EnemyFire", BuildEnemyFire);
    Templates::Register("ElectricDeath", BuildElectricDeath);
    Templates::Register("HDMagicBomb", BuildMagicBomb);
}
