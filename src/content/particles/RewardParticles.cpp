// Money, pick-ups, upgrades and the revive.

#include "content/base/Rampart.h"
#include "content/particles/ParticleColors.h"
#include "content/particles/ParticleKit.h"
#include "content/particles/ParticleTemplates.h"
#include "platform/scene/Templates.h"

using namespace ParticleColors;
using namespace ParticleKit;

namespace {

using enum ParticleShape;

/// Every skewered enemy ends in one at the launcher, often several at once, so it is short and leaves the
/// aim clear.
void BuildMoneySplash(SceneObject& root) {
    AddPuffs(root, {.count = 5, .size = 0.65f, .reach = 0.5f, .seconds = 0.35f});
    AddChunks(root, Coin, {.count = 7, .size = 0.58f, .reach = 2, .seconds = 0.75f}).look.tumble = {300, 600};
    AddGlints(root, Twinkle,
              {.count = 4, .size = 0.42f, .reach = 1.1f, .seconds = 0.5f, .colors = {Yellow, White}});
}

/// At the money counter, where one of its units is 100 of the canvas's. It may be removed after 0.5 s.
void BuildMoneyEffect(SceneObject& root) {
    root.layer = Layers::Ui;
    auto& coins = AddGlints(root, Coin, {.count = 5, .size = 0.45f, .reach = 1, .seconds = 0.45f});
    coins.look.angle = {-40, 40};
    auto& glints =
        AddGlints(root, Twinkle,
                  {.count = 6, .size = 0.36f, .reach = 1.25f, .seconds = 0.42f, .colors = {Yellow, White}});
    for (ParticleSystem* layer : {&coins, &glints}) {
        layer->motion.direction = Axis::Back;
        layer->motion.spread = 90;
        layer->unscaledTime = true;
    }
}

void BuildDiamondEffect(SceneObject& root) {
    AddFlash(root, Glow, {.size = 2, .color = Cyan, .seconds = 0.35f});
    AddChunks(root, Gem,
              {.count = 7, .size = 0.52f, .reach = 1.8f, .seconds = 0.8f, .colors = {Cyan, Pink, Blue}})
        .look.spin = {-150, 150};
    AddGlints(root, Twinkle, {.count = 7, .size = 0.5f, .reach = 1.3f, .seconds = 0.8f});
}

void BuildExperienceEffect(SceneObject& root) {
    AddRing(root, {.size = 2, .color = Blue, .seconds = 0.5f});
    AddRising(root, Star,
              {.rate = 30,
               .size = 0.5f,
               .radius = 0.8f,
               .height = 2,
               .seconds = 0.6f,
               .colors = {Blue, Cyan},
               .duration = 0.35f})
        .motion.orbit = 400;
    AddFlash(root, Star, {.size = 1.3f, .color = Cyan, .seconds = 0.3f});
}

void BuildCollectItem(SceneObject& root) {
    AddRing(root, {.size = 3, .color = Gold, .seconds = 0.5f});
    AddFlash(root, Glow, {.size = 2.4f, .color = Yellow, .seconds = 0.35f});
    AddSparks(root, {.count = 8, .size = 0.24f, .reach = 1.7f, .seconds = 0.4f, .colors = {White}});
    AddGlints(root, Star,
              {.count = 8, .size = 0.58f, .reach = 1.4f, .seconds = 0.8f, .colors = {Gold, Yellow}});
}

/// Arrows climb around the launcher. It is placed half a unit below it, and has a second.
void BuildUpgrade(SceneObject& root) {
    AddRing(root, {.size = 3.6f, .color = Cyan, .seconds = 0.5f}).motion = {.speed = 1, .radius = 0.5f};
    SceneObject& launcher = root.AddChild("Launcher", {0, 0.5f, 0});
    AddRing(launcher, {.size = 2.8f, .color = White, .seconds = 0.5f, .delay = 0.15f}).motion.speed = 3;
    auto& arrows = AddRising(launcher, Arrow,
                             {.rate = 20,
                              .size = 0.95f,
                              .height = 2.8f,
                              .seconds = 0.62f,
                              .colors = {Cyan, Yellow},
                              .duration = 0.33f});
    arrows.emission.burst = 3;
    arrows.motion.radius = {0.7f, 1.1f};
    AddGlints(launcher, Twinkle,
              {.count = 9, .size = 0.45f, .reach = 1.6f, .seconds = 0.8f, .colors = {Yellow, White}});
}

/// A wave that sweeps as far as the revive clears enemies, then healing over the base's whole width.
void BuildRevive(SceneObject& root) {
    constexpr float SweepDiameter = 24;
    constexpr float OverTheWall = Rampart::DeckY + 0.25f;
    const Vec3 halfBase{3, 0, 0.5f};
    SceneObject& top = root.AddChild("Top", {0, OverTheWall, 0});
    AddRing(top, {.size = SweepDiameter, .color = Yellow, .seconds = 0.9f});
    AddRing(top, {.size = SweepDiameter * 0.7f, .color = White, .seconds = 0.9f, .delay = 0.15f});
    // On the root, because that is where the particle manager looks for the system to play.
    AddMark(root, Glow, {.size = 9, .color = Cream.WithAlpha(0.6f), .seconds = 1.4f});
    auto& rays = AddRising(top, Spark,
                           {.rate = 30,
                            .size = 0.22f,
                            .height = 5,
                            .seconds = 0.6f,
                            .colors = {Cream, Yellow},
                            .duration = 1.5f});
    rays.look.aspect = 7;
    auto& crosses = AddRising(
        top, Plus,
        {.rate = 12, .size = 0.75f, .height = 3, .seconds = 1.3f, .colors = {Green, Lime}, .duration = 3});
    crosses.emission.burst = 6;
    rays.motion.box = crosses.motion.box = halfBase;
    AddFlash(root, Twinkle, {.size = 4.5f, .color = Cream, .seconds = 0.4f}).motion.radius = OverTheWall;
}

}  // namespace

void RegisterRewardParticles() {
    Templates::Register("MoneySplash", BuildMoneySplash);
    Templates::Register("MoneyEffect", BuildMoneyEffect);
    Templates::Register("DiamondEffect", BuildDiamondEffect);
    Templates::Register("ExperienceEffect", BuildExperienceEffect);
    Templates::Register("CollectItemParticle", BuildCollectItem);
    Templates::Register("UpgradeParticle", BuildUpgrade);
    Templates::Register("ReviveParticle", BuildRevive);
}
