#pragma once

#include "platform/scene/SceneObject.h"

/// One orb of the ring. It hits every enemy it touches, and is never used up.
class Orb : public GameComponent {
public:
    void OnTriggerEnter(Collider& other) override;
};
