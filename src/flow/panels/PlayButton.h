#pragma once

#include "platform/scene/Component.h"

/// Starts the first wave of a scene. It sits on a `Button`, and hides it once tapped.
class PlayButton : public GameComponent {
public:
    void OnFirstFrame() override;

private:
    void StartGame();
};
