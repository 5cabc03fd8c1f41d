#pragma once

#include "platform/scene/SceneObject.h"

/// A piece of the pieced boss that rides the spear, and pays when the spear is back.
class PiecedBossPart : public GameComponent {
public:
    void Init(const Ref<Transform>& parent, Vec3 localPos);
    void MoneyFly();
};
