#pragma once

#include <memory>

#include "foundation/levels/LevelFunnelData.h"
#include "platform/scene/Component.h"

class LevelScriptable;

/// The root of a map template, as the level manager sees it. It sets both fields before the first frame.
class LevelMap : public GameComponent {
public:
    std::shared_ptr<LevelScriptable> ActiveLevelScriptable;
    LevelFunnelData ActiveLevelFunnelData;
};
