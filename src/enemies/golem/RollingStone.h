#pragma once

#include "enemies/bosses/BossProp.h"
#include "platform/scene/Templates.h"

class Rigidbody;

/// A ball that rolls straight at the base, whichever way it faces: the golem's stone, or a bottle's bomb.
class RollingStone : public BossProp {
public:
    RollingStone() { baseDamage = DefaultDamage; }

    /// Sets it rolling. With `hasTween` it also eases to rolling height, from the hand or out of the ground.
    void ActivateStone(bool hasTween);

    void OnFixedUpdate() override;

    float stoneSpeed = 0;  ///< Units a second.
    bool isGolemStone = true;
    Template rollingStoneParts;  ///< Carries `BrokenParts`.

private:
    static constexpr float DefaultDamage = 3;

    EventMessageType DamageSource() const override;
    void Break() override;

    Ref<Rigidbody> rb;
};
