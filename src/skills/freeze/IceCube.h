#pragma once

#include "platform/scene/SceneObject.h"

/// Dormant: no template carries it.
class IceCube : public GameComponent {
public:
    void Init() {}

    Ref<SceneObject> breakableIceCube;
};

/// Dormant likewise.
class FreezeTest : public GameComponent {};
