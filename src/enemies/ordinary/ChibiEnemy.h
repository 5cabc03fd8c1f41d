#pragma once

#include "enemies/ordinary/OrdinaryEnemy.h"

/// The basic walker.
class ChibiEnemy : public OrdinaryEnemy {
public:
    void FireSkill() override;

    bool setMaterial = true;  ///< It wears the theme's colour in place of its template's.

private:
    void TakeColor(const MaterialPtr& enemyColor) override;
};
