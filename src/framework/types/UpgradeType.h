#pragma once

#include "foundation/enums/NamedEnum.h"

/// Stored in the upgrade save by number.
NAMED_ENUM(UpgradeType, Count = 0, Range = 2, Fever = 3, FancyBow = 4, Income = 5);
ENUM_DESCRIPTIONS(UpgradeType, {Count, "COUNT"}, {Range, "RANGE"}, {Fever, "FEVERMODE"}, {Income, "INCOME"});

/// The spear-count phase; equal to the level of the Count upgrade.
NAMED_ENUM(ArrowType, FirstPhase = 1, SecondPhase, ThirdPhase, FourthPhase);
