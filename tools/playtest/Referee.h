#pragma once

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "StateHash.h"
#include "checks/LeftoverCheck.h"
#include "checks/ProgressCheck.h"
#include "platform/core/MessageLog.h"
#include "platform/scene/Ref.h"
#include "platform/storage/Json.h"
#include "platform/time/Event.h"

class GameManager;
struct PlaytestOptions;

/// Watches a run without touching it: narrates it, keeps its figures, and notices errors and stalls.
class Referee : public EventOwner {
public:
    ~Referee() { RelayLog(); }

    void AfterFrame();

    /// The last wave asked for is played out until its progress is stored.
    bool IsOver(const PlaytestOptions& options) const;
    bool Passed() const { return errors == 0 && stalls == 0; }
    Json::Object Report() const;

private:
    void WatchScene();
    void WatchForStall();
    void RelayLog();
    void Say(std::string_view what) const;

    void OnWaveStart();
    void OnWin();
    void OnFail();

    MessageLog::Capture log;
    Ref<GameManager> game;  ///< Of the scene being watched.
    StateHash hash;
    ProgressCheck progress;
    LeftoverCheck leftovers;

    // Real seconds.
    double now = 0;
    double nextHashAt = 0;
    double lastProgressAt = 0;
    double waveSeconds = 0;  ///< Pauses left out.

    int level = 0;  ///< As of the last frame.
    int wavesWon = 0;
    int wavesStored = 0;
    int wavesFailed = 0;
    float lowestHealth = std::numeric_limits<float>::max();  ///< Of the base.
    int errors = 0;
    int stalls = 0;
    std::set<std::string> enemiesMet;
    std::set<std::string> skillsUsed;
    std::set<std::string> errorsShown;
    std::vector<int> objectsAtWaveStart;
    std::vector<double> megabytesAtSceneLoad;
    std::vector<double> secondsOfWaves;
};
