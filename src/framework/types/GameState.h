#pragma once

#include "foundation/enums/NamedEnum.h"

/// The one global state. Time stands still in `GameStopped` alone.
NAMED_ENUM(GameState, GameInitialized, GameStarted, GameContinue, GameStopped, GameFailed, WaveCompleted,
           WaveStarted, ChapterCompleted);

/// What the wave banner announces.
NAMED_ENUM(WaveStatus, WaveComing, WaveComplete);
