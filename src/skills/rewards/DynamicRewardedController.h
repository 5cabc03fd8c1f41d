#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

class Button;
class Image;
class Text;

/// The offer at a chapter's end: an arrow swings over five multipliers, and an advertisement pays the
/// chapter's earnings times the one it stops on. Either way out advances the chapter, once.
class DynamicRewardedController : public GameComponent {
public:
    /// The slot under an arrow at that many degrees; 0 is at the most positive angle.
    static int SlotAt(float angle);

    bool IsSwinging() const { return stage == Stage::Swinging; }
    /// An advertisement is about to be shown: freezes the arrow and the reward.
    void HasRewardedProcess();
    /// Pays the reward through the coin shower, which then advances.
    void OnRewardedComplete();
    void OnRewardedSkipped() { GetButton(); }
    /// The plain claim.
    void GetButton();

    void OnCreate() override;
    void OnEnable() override;

    float rotationBorder = 0;    ///< Half the swing, in degrees.
    float animationTime = 0.5f;  ///< Seconds for half a swing at normal speed.
    Ref<Transform> arrowPivotTransform;
    std::vector<Ref<Text>> multiplierTexts;  ///< Each with a `DynamicRewardMultiplier`.
    Ref<Image> baseImage;                    ///< Behind the slots.
    Ref<Button> dynamicRWButton;             ///< Its parent is hidden by the plain claim.
    Ref<Button> getButton;
    Ref<Text> dynamicRWButtonText;

private:
    enum class Stage { Swinging, Frozen, Leaving };

    void ScheduleClaimButton();
    void Swing();
    void CheckStopPoint();
    void StopTweens();

    Stage stage = Stage::Swinging;
    int rewardMoney = 0;
    int lastIndex = 0;  ///< The slot under the arrow.
};
