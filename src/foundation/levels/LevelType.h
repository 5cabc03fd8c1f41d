#pragma once

#include "foundation/enums/NamedEnum.h"

/// The kind of a wave.
NAMED_ENUM(LevelType, BonusLevel, GiantLevel, StandardLevel, FinalGiant);

// Display texts name the level assets, and a final giant plays the giant ones.
ENUM_DESCRIPTIONS(LevelType, {FinalGiant, "GiantLevel"});
