#pragma once

#include "platform/scene/SceneObject.h"

/// Ends a pick-up's reaction: announces it and removes the item. It sits on the item or below it.
class CollectableItemEventReceiver : public GameComponent {
public:
    void ActivateHeart();
    void OpenChest(const Ref<Transform>& chestCoverTR);

private:
    void FinishChest();
};
