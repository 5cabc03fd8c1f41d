#pragma once

#include <map>

class Button;
class Finger;
class RandomGenerator;

/// Moves the game on whenever it waits for the player, by whatever buttons a tap can reach. It tries a
/// panel's advertisement first, and otherwise picks by chance among the buttons it has tried least.
class PanelAnswerer {
public:
    /// With `takesFirstSkill`, a level-up is answered by its first offer, unread.
    explicit PanelAnswerer(bool takesFirstSkill = false) : takesFirstSkill(takesFirstSkill) {}

    /// No wave is running: the game is paused, between waves or not started.
    static bool GameIsWaiting();

    void Act(Finger& finger, RandomGenerator& chance);

private:
    /// Lower goes first.
    float Rank(const Button& button, RandomGenerator& chance);

    bool takesFirstSkill;
    std::map<int, int> tries;  ///< By the button's identifier, since the wave last ran.
    double nextLookAt = 0;
};
