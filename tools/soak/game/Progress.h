#pragma once

#include <string>
#include <vector>

/// What the player would be sorry to lose, as of one frame.
struct Progress {
    /// Of the running game.
    static Progress Observe();

    /// Whether this has the preferences of `earlier`, and at least the upgrades and skills that went with
    /// them. The other way round, money would be gone without its upgrade.
    bool Keeps(const Progress& earlier) const;
    std::string Text() const;
    bool operator==(const Progress&) const = default;

    int level = 0;
    float money = 0;
    float experience = 0;
    float baseHealth = 0;
    int upgradeLevels = 0;
    int skillLevels =
        0;  ///< Those brought into the present wave; the wave's own are not safe until it is won.
};

/// A game's progress, frame by frame.
using History = std::vector<Progress>;
