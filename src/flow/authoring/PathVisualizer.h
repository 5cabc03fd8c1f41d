#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

/// An authoring tool inside a map: makes the nodes below it one of the map's path graphs.
class PathVisualizer : public GameComponent {
public:
    /// Collects the active nodes below it.
    void OnValidate();
    void Reset() { OnValidate(); }

    void SetEnemyPoints() const;
    void SetMinionPoints() const;

    std::vector<Ref<Transform>> children;
};
