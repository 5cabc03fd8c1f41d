#pragma once

#include <vector>

#include "framework/types/Interactions.h"
#include "framework/types/MapTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Event.h"

class SpecialPoint;

/// A heart or a chest. It drops onto the map, is collected by the spear, and shrinks away if it is still
/// there when the wave is won.
class CollectableItem : public GameComponent, public ICollectableInteract {
public:
    void OnCollect() override;

    void OnCreate() override;

    CollectableItemType type = CollectableItemType::Heart;
    /// Starts the item's reaction, which ends in a call to its `CollectableItemEventReceiver`.
    Event<> eventCallback;
    std::vector<Ref<SceneObject>> collectableItemObjects;  ///< Hidden on collection.
    Ref<::SpecialPoint> SpecialPoint;                      ///< Where it stands. Its creator sets this.

private:
    void ShrinkAway();
};
