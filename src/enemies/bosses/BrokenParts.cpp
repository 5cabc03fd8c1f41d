/*
 * Breaks a prop by showing dust, painting its pieces if a material is given, and then handing them
 * to `Debris` to be flung.
 */
#include "enemies/bosses/BrokenParts.h"

#include "enemies/core/Debris.h"
#include "enemies/core/MaterialEffects.h"
#include "framework/game/GameManager.h"
#include "framework/managers/ParticleManager.h"
#include "platform/render/MeshRenderer.h"

namespace {

constexpr float DustScale = 2;
constexpr float DustSeconds = 3;
constexpr Debris::Fade PieceFade{.seconds = 0.5f, .delay = 0.6f};

}  // namespace

void BrokenParts::BreakThePart(const MaterialPtr& partMaterial, bool isFading) {
    GameManager::Instance().ParticleManager().GetParticle(
        ParticleType::StoneExplosion, GetTransform().Position(),
        {.scale = Vec3(DustScale), .destroyTime = DustSeconds});
    if (partMaterial) {
        // Painting comes before the burst, which empties this object: afterwards the search
        // through its children would miss the pieces. Inactive ones are included.
        for (const auto& piece : GetComponentsInChildren<MeshRenderer>(true))
            MaterialEffects::PaintListedSlots({piece, {1}}, partMaterial);
    }
    Debris::Burst(Object(), forceAmount, torqueAmount, isFading ? std::optional(PieceFade) : std::nullopt);
}
