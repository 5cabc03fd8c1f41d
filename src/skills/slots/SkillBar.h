#pragma once

#include "framework/types/SkillData.h"
#include "platform/scene/SceneObject.h"

class Image;
class SkillBaseController;
class Text;
struct Sprite;

/// One slot of the HUD. It shows an owned skill and runs its loop: cool down, activate, wait for the
/// skill to complete. The loop stands still between waves.
class SkillBar : public GameComponent {
public:
    void SetIcon(const Sprite& icon, SkillDataPtr data);
    /// Binds the behaviour and starts the loop, with a full cooldown unless `activateImmediately`.
    void Initialize(SkillBaseController& baseController, bool activateImmediately);
    /// Runs what is left of the cooldown.
    void ActivateCooldown();

    /// Empty while the slot is free.
    const SkillDataPtr& SkillData() const { return skillData; }

    Ref<Image> coolDownImage;  ///< Its fill is the share of the cooldown still to run.
    Ref<Text> skillLevelText;  ///< Its parent is the level badge.

private:
    SkillCallbackType CallbackType() const;
    void ActivateCooldownImmediately();
    void Activate();
    void OnRecordsChanged();
    /// False when the record's level is the one shown.
    bool RewriteLevel();
    void WaveCompleted();
    void WaveStarted();

    Ref<Image> skillIcon;  ///< The slot's own image, found when the icon is set.
    Ref<SkillBaseController> skillBaseController;
    SkillDataPtr skillData;
    int shownLevel = 0;
    bool canActivateCooldown = true;
};
