#pragma once

#include <functional>

#include "platform/scene/SceneObject.h"

class ParticleSystem;

/// One patch of the fire track. It sets alight every enemy that walks in, until it has faded out.
class FireField : public GameComponent {
public:
    /// Once, before its first use.
    void Create();
    /// Lights it for `time` seconds. `action` runs when it has faded out after that.
    void Init(float time, std::function<void()> action);

    void OnTriggerEnter(Collider& other) override;

    float time = 3;              ///< Seconds it burns: the present use's.
    float fireDeactiveTime = 2;  ///< Seconds of the fade.

private:
    Sequence Burn(std::function<void()> action);

    std::vector<float> emissionList;  ///< The authored rate of each of `particles`.
    std::vector<Ref<ParticleSystem>> particles;
    Ref<Collider> col;
};
