#include "skills/support/CoolDownSkillController.h"

#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"

void CoolDownSkillController::Initilialize() {
    SkillBaseController::Initilialize();
    GetTransform().SetParent(ActionManager::SpearTransform());
    GetTransform().SetLocalPosition({});
    // Or it would hang in the air when the spear falls apart.
    GameManager::Instance().GameFail.Attach(this, [this] { Object().SetActive(false); });
}

void CoolDownSkillController::OnUpgradeOrPurchasedSkill(const SkillData& data) {
    if (data.skillType != skillType) return;
    const float share = std::max(100 - skillData->value, 0.f) / 100;
    for (const SkillDataPtr& skill : ActionManager::ChapterData()->chapterSkills)
        skill->coolDown = std::max(skill->coolDown, 0.f) * share;
    ActionManager::OnSaveSkill.Raise();
}
