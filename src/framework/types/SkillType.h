#pragma once

#include "foundation/enums/NamedEnum.h"

/// Stored in the chapter saves by number.
NAMED_ENUM(SkillType, ArrowRain, Fire, Freeze, Lightning, MaceHead, Minion, Orb, Posion, SpikeLog,
           HealthRegen, BaseShield, Bomb, CoolDown);
ENUM_DESCRIPTIONS(SkillType, {ArrowRain, "ARROW RAIN"}, {Fire, "FIRE TRACK"}, {Freeze, "FROZEN"},
                  {Lightning, "LIGHTNING"}, {MaceHead, "STEEL MACE"}, {Minion, "INFANTRY"},
                  {Orb, "LIGHT ORB"}, {Posion, "POISONOUS"}, {SpikeLog, "SPIKE LOG"}, {HealthRegen, "HEALTH"},
                  {BaseShield, "SHIELD"}, {Bomb, "BOMB"}, {CoolDown, "COOLDOWN"});

/// How a slot completes its skill: at once, after the next shot, or never (it is not activated).
NAMED_ENUM(SkillCallbackType, AutomaticallyCallback, ManuallyCallback, NoCallback);

NAMED_ENUM(AllyType, Minion);
