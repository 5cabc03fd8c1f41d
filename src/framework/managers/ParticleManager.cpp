/*
 * Creates one particle effect from the template named after its kind, then places, tints and
 * starts it as the options ask. A kind must be both in the asset's list and among the existing
 * templates, or the call returns before it creates anything.
 */
#include "framework/managers/ParticleManager.h"

#include "framework/managers/AssetReaders.h"
#include "platform/render/effects/ParticleSystem.h"

ParticleManager::ParticleManager(const JsonNode& asset)
    : particles(ReadEach(asset["particles"], ReadTemplate)) {}

void ParticleManager::GetParticle(ParticleType type, Vec3 position, const ParticleOptions& options) const {
    const Template source{Varnook::EnumExt::ToString(type)};
    if (std::ranges::find(particles, source) == particles.end() || !Templates::Has(source.name)) return;

    SceneObject& effect = Instantiate(source);
    effect.SetActive(true);
    effect.hidden = true;

    Transform& transform = effect.GetTransform();
    // The parent comes first, so that the world position and rotation set below hold under it.
    transform.SetParent(options.parent);
    transform.SetPosition(position);
    if (options.scale != Vec3(0)) transform.SetLocalScale(options.scale);
    if (options.rotation != Vec3(0)) transform.SetEulerAngles(options.rotation);

    ParticleSystem& system = *effect.GetComponent<ParticleSystem>();
    if (options.material) {
        // Just the two colours are taken over; the effect keeps the rest of its own material.
        Material& tint = *system.OwnMaterial();
        tint.emissionColor = options.material->emissionColor;
        tint.color = options.material->color;
    }
    system.Play();
    // A destroyTime of 0 differs from Kept, so it still requests destruction.
    if (options.destroyTime != ParticleOptions::Kept) Destroy(effect, options.destroyTime);
}
