#pragma once

#include "platform/scene/SceneObject.h"

/// The staves and lids of a barrel, as they stand before it bursts.
class ShatteredBarrel : public GameComponent {
public:
    /// Bursts at that body's pose. The parts fade and go by themselves; the emptied object goes at once.
    void ShatterMeDaddy(const Transform& barrelModel);

    std::vector<Ref<SceneObject>> shatteredParts;
    float explosionForce = 0;
};
