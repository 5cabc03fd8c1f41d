#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "platform/core/Errors.h"

/// What the asset checks have found, a sentence each, naming the file and key.
struct AssetProblems {
    /// An `AssetError` from `check` is noted, so that one bad asset does not hide the next.
    void Try(std::invocable auto check) {
        try {
            check();
        } catch (const AssetError& error) {
            found.emplace_back(error.what());
        }
    }

    std::vector<std::string> found;
};

// The checks need an engine with the content registered.

/// Every JSON file parses, and every template and sprite that one names exists.
void CheckReferences(AssetProblems& problems);
/// Every level has a sound map, and a wave of enemies that come through gates it has.
void CheckLevels(AssetProblems& problems);
/// The launcher with the upgrades' first values makes a spear that reaches the road and comes back in time,
/// the camera sees the field, and each theme's scenery has the keys that it may have.
void CheckWorldTunings(AssetProblems& problems);
/// Every token of both level orders has a level, and no two waves of a chapter share their roads.
void CheckLevelOrders(AssetProblems& problems);
/// Every sound's recipe or score, and how it is played, lie within the limits of a real sound.
void CheckSounds(AssetProblems& problems);
/// Every enemy has the states its rules ask for, each with a row in its table and its clip's events.
void CheckEnemyAnimations(AssetProblems& problems);
/// Every skill's definition reads and every template builds, which holds each enemy's, boss's and skill's
/// keys and numbers to what the game can play.
void CheckTemplateTunings(AssetProblems& problems);
