#pragma once

#include "enemies/core/Debris.h"
#include "enemies/core/StandardEnemyBase.h"
#include "framework/managers/ParticleManager.h"

/// What the seven ordinary enemies share: the spear skewers them, they strike the base once and are gone,
/// and fire burns them where they stand.
class OrdinaryEnemy : public StandardEnemyBase {
public:
    /// Takes its colour, its money and its health.
    void Init(const MaterialPtr& enemyColor) override;
    void OnSpearEnemyInteract(SpearTipController& spear, const SpearHitCallback& callback) override;
    void OnBaseInteract() override;

protected:
    /// By default the body wears the theme's colour, if it is given one.
    virtual void TakeColor(const MaterialPtr& enemyColor);
    void KeepTemplateColor();

    /// Stops it in flames and finishes the fire skill, which gives experience only if `health` is spent.
    void CatchFire(ParticleOptions flames = {});
    /// Reports its death after `reportSeconds`; meanwhile it fades, and goes.
    void BurnAway(float reportSeconds, const Debris::Fade& fade);
    /// One that is burning, or dying of lightning, stays where it is.
    void Thaw() override;

    bool amIOnFire = false;
};
