#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

class ParticleSystem;

/// The spear's particles in fever mode, which nothing switches on. They stop when a wave ends.
class FeverArrowParticle : public GameComponent {
public:
    /// A system and its rates during fever.
    struct FeverParticle {
        Ref<ParticleSystem> particle;
        float rateOverTime = 0;
        float rateOverDistance = 0;
    };

    void OnFirstFrame() override;
    void SetFever(bool on);

    std::vector<FeverParticle> particles;

private:
    void EndFever() { SetFever(false); }
};
