#pragma once

#include <optional>

/// Logs an error when the money is negative, when a wave ends twice, or when the stored level moves other
/// than one up after a win and to its chapter's first wave after a failure.
class ProgressCheck {
public:
    void AfterFrame();
    void OnWaveStart();
    void OnWin();
    void OnFail();

private:
    void EndWave(int nextLevel);

    std::optional<int> storedLevel;  ///< As of the last frame.
    std::optional<int> dueLevel;     ///< Of the running wave or, once that has ended, of the next.
    bool waveIsRunning = false;
};
