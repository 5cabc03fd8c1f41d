#pragma once

#include "platform/scene/SceneObject.h"

/// Asks the store for its rating prompt on every start tap at the level that the publisher chose.
class RateUsRequest : public GameComponent {
public:
    void OnFirstFrame() override;
    void AndroidRequestRate();

private:
    void OnGameStart();
    Sequence RequestReview();
};
