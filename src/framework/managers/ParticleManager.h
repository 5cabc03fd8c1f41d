#pragma once

#include "framework/managers/ScriptableBase.h"
#include "framework/types/ParticleType.h"
#include "platform/render/Material.h"
#include "platform/scene/Templates.h"

class JsonNode;

/// How one effect differs from its template.
struct ParticleOptions {
    static constexpr float Kept = -1;

    Vec3 scale;     ///< Local. Zero keeps the template's.
    Vec3 rotation;  ///< Euler angles in the world. Zero keeps the template's.
    Ref<Transform> parent;
    float destroyTime = Kept;  ///< Seconds.
    MaterialPtr material;      ///< Lends the effect its colour and emission colour.
};

/// The catalogue of particle effects. A kind's template has the kind's name.
class ParticleManager : public ScriptableBase {
public:
    explicit ParticleManager(const JsonNode& asset);

    /// Plays one effect: `GetParticle(ParticleType::Debris, position, {.destroyTime = 3})`. A kind
    /// without a template shows nothing.
    void GetParticle(ParticleType type, Vec3 position, const ParticleOptions& options) const;

private:
    std::vector<Template> particles;
};
