#pragma once

#include <functional>

#include "framework/types/MapTypes.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

enum class EventMessageType;  // framework/types/EventMessageType.h

class Button;

/// A panel that a pick-up opens. It stops the game, and offers a small reward for nothing or a large one
/// for an advertisement.
class PickupPanel : public GameComponent {
public:
    void OnFirstFrame() override;

    Ref<SceneObject> panelGO;
    Ref<SceneObject> panelBG;
    Ref<Button> freeButton;
    Ref<Button> adButton;

protected:
    explicit PickupPanel(CollectableItemType openedBy) : pickup(openedBy) {}

    /// The pick-up was collected and time runs: fill the panel and `Open` it.
    virtual void Offer() = 0;
    virtual void OnFreeButton() = 0;
    virtual void OnAdButton() = 0;

    /// Returns the tween by which the panel grows.
    Tween Open();
    void Close();
    /// Closes the panel when the advertisement ends, after `reward` if it was watched to the end. With
    /// no advertisement to show the panel stays open, and `onAvailable` is not called.
    void ShowAdvertisement(EventMessageType button, EventMessageType source, std::function<void()> reward,
                           const std::function<void()>& onAvailable = {});

private:
    Sequence OfferWhenTimeRuns();
    void SetShown(bool shown);
    void SetInteractable(bool on);

    CollectableItemType pickup;
    Vec3 panelScale{1};  ///< As authored.
};
