#pragma once

#include "foundation/enums/NamedEnum.h"

NAMED_ENUM(EnemyType, ChibiEnemy, EnemyBomber, EnemyDiamond, EnemyGiant, EnemyFast, PiecedBoss,
           PiecedBossArmor, EnemyWizard, StackBossEnemy, SpartanBoss, SlimyBoss, WormBoss, GolemBoss,
           SpartanSoldier, WormUnit, GoblinUnit, GoblinBoss, PangolierBoss, HeimerdingerBoss, MoleBoss);

/// What hit the slime boss.
NAMED_ENUM(InteractType, Spear, Bomb, Base, Breakable, Skill, Fire, Poison, Lightning, Orb);

/// The limbs left on the pieced boss.
NAMED_ENUM(BossStatus, Normal, OneLeg, NoLeg, OneArm, NoLegNoArm);
