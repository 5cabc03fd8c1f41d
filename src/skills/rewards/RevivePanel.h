#pragma once

#include "platform/scene/Component.h"

class Button;
class Image;
enum class RewardedAdResult;

/// Offers to revive a fallen base for an advertisement, against a countdown. Every other way out raises
/// `GameFail`, at most once in a scene.
class RevivePanel : public GameComponent {
public:
    void OnFirstFrame() override;

    Ref<Image> fillIcon;  ///< Shows the time left.
    Ref<Button> reviveButton;
    Ref<SceneObject> lastChanceGO;
    Ref<SceneObject> revivePanelGO;
    /// Apart from the panel, so that it takes every touch while the panel is still growing.
    Ref<SceneObject> backdropGO;

private:
    enum class Stage { Closed, Waiting, Offering, ShowingAdvertisement, Failed };

    void OnBaseDestroyed();
    Sequence OpenWhenTimeRuns();
    void Open();
    void StartCountdown();
    void RequestAdvertisement();
    void OnAdvertisementEnded(RewardedAdResult result);
    void Fail();
    void SetShown(bool shown);

    Stage stage = Stage::Closed;
    int activationCount = 0;  ///< Offers opened in this scene.
};
