#pragma once

#include "platform/render/Lighting.h"
#include "platform/scene/SceneObject.h"

/// Lights the scene when its theme's scenery appears.
class ThemeLight : public GameComponent {
public:
    void OnEnable() override { Lighting::Current() = lighting; }

    Lighting lighting;
};
