#pragma once

#include "enemies/ordinary/OrdinaryEnemy.h"

/// A goblin out of a barrel. It tumbles until it is released.
class GoblinUnit : public OrdinaryEnemy {
public:
    void Init(const MaterialPtr& enemyColor) override;
    /// It has landed, and runs for the base. One that caught fire on the way gets a few steps.
    void RunGoblinRun();
    void FireSkill() override;

private:
    void TakeColor(const MaterialPtr& /*enemyColor*/) override {}
};
