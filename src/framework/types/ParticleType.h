#pragma once

#include "foundation/enums/NamedEnum.h"

/// Each name is also the name of its template.
NAMED_ENUM(ParticleType, Default, ChibiPopParticle, MoneySplash, GateHitParticle, Explosion1, Explosion2,
           UpgradeParticle, DiamondEffect, MoneyEffect, ExperienceEffect, StoneEffect, Debris, GroundCrack,
           GA_EnemyFire, SlimyLiquid, GolemDebris, ElectricDeath, SpikeLogBlast, CollectItemParticle,
           StoneExplosion, HDMagicBomb, DynamiteExplosion, ReviveParticle);
