#pragma once

#include "framework/types/SkillData.h"
#include "platform/scene/SceneObject.h"

class Button;
class Image;
class SkillBoxPanel;
class SkillScriptable;
class Text;

/// One offer of the level-up panel. A tap buys the skill, or upgrades it when it is owned.
class SkillBoxButton : public GameComponent {
public:
    void SetButton(const SkillScriptable& skillScriptable, SkillDataPtr skilldata);
    const SkillDataPtr& Offer() const { return currentSkillData; }

    void OnFirstFrame() override;

    Ref<SkillBoxPanel> skillBoxPanel;  ///< The panel it belongs to.
    Ref<Image> skillBoxImage;
    Ref<Button> skillBoxButton;
    Ref<Text> skillNameText;
    Ref<Text> skillBoxInfoText;
    Ref<SceneObject> upgradedSkillLevelInfo;  ///< From the present level to the next, for an owned skill.
    Ref<Text> currentLevelTextPro;
    Ref<Text> upgradedLevelTextPro;
    Ref<Text> notPurchasedSkillLevel;

private:
    void Choose();

    SkillDataPtr currentSkillData;
};
