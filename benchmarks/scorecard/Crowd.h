#pragma once

#include "RunningGame.h"
#include "platform/core/Random.h"
#include "players/Finger.h"

/// A wave that never ends: so many walking enemies, 30 tumbling ragdolls, five skills and a spear that is
/// thrown again and again.
class Crowd {
public:
    /// Returns once all that is under way.
    explicit Crowd(int walkers);

    /// Replaces whoever has died, faded or come near the base. This is no part of the game's own work.
    void Replenish();
    /// Only takes away those who have come near the base.
    void ClearTheBase();
    /// A frame with exactly one fixed step.
    void RunFrame();

private:
    void StartWave();
    void KeepRagdolls();
    void SpawnWalker();
    void Throw();

    RunningGame game;
    int walkerCount;
    RandomGenerator chance{1};
    Finger finger;
    int frame = 0;
};
