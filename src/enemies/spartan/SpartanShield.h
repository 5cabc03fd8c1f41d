#pragma once

#include "platform/scene/SceneObject.h"

struct SpartanShield {
    Ref<SceneObject> shieldGO;
    bool isActive = false;   ///< Raised and not cracked.
    bool crackable = false;  ///< A side shield, which a hit breaks off.
    Vec2 positions;          ///< Its local X: `x` when closed, `y` when open.
};
