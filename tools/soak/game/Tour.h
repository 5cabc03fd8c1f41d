#pragma once

#include "platform/scene/Ref.h"

class GameManager;

/// Hurries a game through everything that saves, whatever the balance: three empty waves that are won, each
/// with a level-up, then one that is lost, and the retry. The robot does the buying and answers the panels.
class Tour {
public:
    /// From here the three wins take in the end of a chapter.
    static constexpr int FirstLevel = 14;

    /// Once after every frame.
    void Direct();
    bool IsOver() const { return lost && waveSeconds > 0; }

private:
    void WatchScene();

    Ref<GameManager> game;
    float waveSeconds = 0;
    int wins = 0;
    bool lost = false;
};
