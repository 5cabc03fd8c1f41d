#pragma once

#include "platform/Engine.h"
#include "platform/storage/TemporaryFolder.h"

/// The real game on a fresh data folder, waiting for the tap that starts `level`.
class RunningGame {
public:
    explicit RunningGame(int level);

    void RunFrame(float seconds) { engine.RunFrame(seconds); }

private:
    TemporaryFolder dataFolder;
    Engine engine{{.dataFolder = dataFolder.Path()}};
};
