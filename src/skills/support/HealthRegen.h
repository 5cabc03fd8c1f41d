#pragma once

#include "skills/support/WallSkill.h"

/// HEALTH: heals the base by `value` after every cooldown.
class HealthRegen : public WallSkill {
public:
    void ActivateSkill(Callback callback) override;
};
