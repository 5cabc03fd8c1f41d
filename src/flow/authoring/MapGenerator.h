#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Templates.h"

/// The settings from which a map's tiles were laid. It has no operations.
class MapGenerator : public GameComponent {
public:
    Template tilePrefab;
    int rowCount = 0;
    int columnCount = 0;
    std::vector<Ref<SceneObject>> tiles;
    std::vector<MaterialPtr> mats;
    bool colorToggle = false;
    bool colorSetBool = false;
};
