#pragma once

#include "platform/scene/SceneObject.h"

/// The bomber's bomb. Once dropped it counts down, and hits every enemy round it.
class Bomb : public GameComponent {
public:
    /// With `destroyOnComplete` it only bursts on landing, and hits nothing.
    void BombDrop(bool destroyOnComplete);
    void ActivateTheBomb();

    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void CheckNearbyEnemies();
    void ShowExplosion() const;

    float countdown = 0;  ///< Seconds.
    float range = 0;
    bool startCounting = false;
};
