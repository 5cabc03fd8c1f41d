#pragma once

#include "skills/support/WallSkill.h"

/// SHIELD: takes `value` percent off every strike on the base.
class BaseShield : public WallSkill {
public:
    void Initilialize() override;
    /// Hands the record to the base, where upgrades then count at once. `callback` is never called.
    void ActivateSkill(Callback callback) override;
};
