/*
 * Instantiates particle effects by template name, lets the game run, and looks for live particles
 * anywhere below the effect's root. One test wants particles within two frames, the other wants
 * none left after a given number of seconds.
 */
#include "content/particles/ParticleTemplates.h"
#include "foundation/enums/EnumExt.h"
#include "framework/types/ParticleType.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

namespace {

class ParticleTemplatesTest : public EngineTest {
protected:
    ParticleTemplatesTest() { RegisterParticles(); }

    static bool Shows(const SceneObject& effect) {
        return std::ranges::any_of(effect.GetComponentsInChildren<ParticleSystem>(),
                                   [](const auto& system) { return system->ParticleCount() > 0; });
    }
};

}  // namespace

TEST_F(ParticleTemplatesTest, EveryKindButDefaultShowsAtOnceFromASystemOnItsRoot) {
    // Starts at 1 to pass over the default kind. ReviveParticle is the upper bound, so a kind
    // added after it would go untested.
    for (int kind = 1; kind <= static_cast<int>(ParticleType::ReviveParticle); ++kind) {
        const std::string name(Varnook::EnumExt::ToString(static_cast<ParticleType>(kind)));
        SceneObject& effect = Instantiate({name});
        RunFrames(2);
        EXPECT_TRUE(effect.GetComponent<ParticleSystem>()) << name;
        EXPECT_TRUE(Shows(effect)) << name;
    }
}

TEST_F(ParticleTemplatesTest, EffectsEndBeforeTheGameRemovesThem) {
    const std::pair<const char*, float> removals[] = {
        {"MoneyEffect", 0.5f},   {"UpgradeParticle", 1}, {"StoneEffect", 1},    {"ElectricDeath", 1},
        {"SpikeLogBlast", 1.5f}, {"MoneySplash", 2},     {"Explosion1", 3},     {"Debris", 3},
        {"SlimyLiquid", 3},      {"GolemDebris", 3},     {"StoneExplosion", 3}, {"DynamiteExplosion", 3},
        {"ReviveParticle", 7},   {"HDMagicBomb", 13}};
    for (const auto& [name, seconds] : removals) {
        SceneObject& effect = Instantiate({name});
        RunSeconds(seconds);
        // The effect is held by plain reference across the wait, so its object has to outlast its
        // particles.
        EXPECT_FALSE(Shows(effect)) << name;
    }
}
