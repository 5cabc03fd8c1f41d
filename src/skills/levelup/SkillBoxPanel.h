#pragma once

#include <vector>

#include "framework/types/SkillData.h"
#include "platform/scene/SceneObject.h"

class SkillBoxButton;
class SkillPanelController;

/// The level-up panel: it stops the game and offers a skill in each box until one is chosen. Its own
/// object is always active, since it also draws the chest's offers.
class SkillBoxPanel : public GameComponent {
public:
    void OnFirstFrame() override;

    Ref<SkillPanelController> skillPanelController;
    Ref<SceneObject> panel;
    Ref<SceneObject> panelBG;
    Ref<SceneObject> panelTextGO;
    std::vector<Ref<SkillBoxButton>> skillBoxButtons;

private:
    std::vector<SkillDataPtr> DrawOffers(int count) const;
    void SetSkillBoxes();
    void PopBoxes();
    void ActivatePanel(bool activate);
    void OnChosen();

    Vec3 boxScale{1};  ///< As authored.
};
