#pragma once

#include "foundation/enums/NamedEnum.h"

/// The value of an animator's "AnimMode", numbered in blocks by family. Each name is also its state's name.
NAMED_ENUM(AnimationType, Idle = 0, NormalRun, NormalAttack, EnemyFast, BossNormal, BossJump, BossCrawl,
           EnemyDiamond, EnemyBomb, EnemyWizard, StackBossKick, StackBossSit, KickSimple, FireDead,
           EnemyFastClimb, SpartanShieldIdle = 30, SpartanBossWalk, SpartanBossKick, SpartanBossSummon,
           SpartanBossShieldOnBack, SpartanKickIdle, SlimyHit = 41, SlimyWalk, GolemStoneThrow = 52,
           GolemDeath, GolemBaseAttack, GolemWalk, WormBossBaseAttack = 63, WormBossWalk, WormBossEggAttack,
           WormUnitWalk, WormUnitRoll, GoblinRoll = 74, GoblinRun, GoblinBaseAttack, GoblinUnitWalk,
           PangolierWalk = 85, PangolierJump, PangolierRoll, PangolierOpen, HeimerdingerWalk = 96,
           HeimerdingerThrow, HeimerdingerAttack, MoleHeadUp = 107, MoleThrow, MoleIdle, MoleSniff,
           WizardBaseAttack = 118, WizardWalk, WizardMagicAttack);
