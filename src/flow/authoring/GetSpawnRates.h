#pragma once

#include <memory>
#include <vector>

#include "platform/scene/SceneObject.h"

class LevelScriptable;

/// An authoring tool that makes levels denser.
class GetSpawnRates : public GameComponent {
public:
    /// Doubles every entry's count, and halves the time between spawns down to half a second. It changes the
    /// loaded assets, not their files.
    void SetLevelUnits();

    std::vector<std::shared_ptr<LevelScriptable>> levelScripts;
};
