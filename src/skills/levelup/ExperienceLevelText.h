#pragma once

#include "platform/scene/SceneObject.h"

/// Writes the level-up banner into its object's text each time it is shown.
class ExperienceLevelText : public GameComponent {
public:
    void OnEnable() override;
};
