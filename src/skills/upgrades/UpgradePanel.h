#pragma once

#include "platform/scene/Component.h"
#include "platform/time/DeferredCall.h"
#include "skills/upgrades/UpgradeSave.h"

/// Owns the upgrade records and publishes them as `SavedUpgradeJSONData`. Its object, which holds the
/// cards, hides while the player aims.
class UpgradePanel : public GameComponent {
public:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::vector<Ref<SceneObject>> activateObjects;
    std::vector<UpgradeDataScriptable> defaultUpgradeDatas;

private:
    void DeActivateUpgradePanel();
    void ActivateUpgradePanel();
    bool IsPointerOverCard() const;

    UpgradeSave save;
    DeferredCall panelActivationRun;
};
