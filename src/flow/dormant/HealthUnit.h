#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

/// A breakable piece of the base. The base has none.
class HealthUnit : public GameComponent {
public:
    /// Throws its parts into the air, fades them and destroys the unit.
    void Explode();

    std::vector<Ref<Transform>> unitParts;  ///< Each with a renderer.
};
