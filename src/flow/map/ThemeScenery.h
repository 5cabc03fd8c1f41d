#pragma once

#include "platform/scene/Templates.h"

/// Keeps the scenery of the current colour theme around the map.
class ThemeScenery : public GameComponent {
public:
    void OnCreate() override;

private:
    void MatchTheme();

    Ref<SceneObject> scenery;
};
