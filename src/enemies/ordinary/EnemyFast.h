#pragma once

#include "enemies/ordinary/OrdinaryEnemy.h"

/// The skeleton: a fast walker, which the wizard also summons.
class EnemyFast : public OrdinaryEnemy {
public:
    void FireSkill() override;
    /// A skeleton always faces its way, whatever is asked.
    void SetLookAt(bool /*isActive*/) {}

private:
    void TakeColor(const MaterialPtr& /*enemyColor*/) override { KeepTemplateColor(); }
};
