#pragma once

#include "enemies/bosses/BossProp.h"
#include "framework/types/EventMessageType.h"

/// The mole's stick of dynamite. Only on the base does it do harm; a spear sets it off and flies on.
class DynamiteController : public BossProp {
public:
    /// Hops to `firstDropPos`, and rolls on from there toward the base.
    void Roll(Vec3 firstDropPos);

    Ref<Transform> mesh;  ///< Spins about its own Y.

private:
    EventMessageType DamageSource() const override { return EventMessageType::dynamite; }
    bool StopsSpear() const override { return false; }
    void Break() override;
};
