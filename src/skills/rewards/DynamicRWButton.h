#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/ui/PointerHandlers.h"

class DynamicRewardedController;

/// The advertisement button of the chapter's reward. It answers the press, not the release, so that the
/// arrow stops where the player saw it.
class DynamicRWButton : public GameComponent, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

    Ref<DynamicRewardedController> rewardedController;
};
