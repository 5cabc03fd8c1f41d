#pragma once

#include "framework/hub/ActionManager.h"
#include "skills/slots/SkillScriptable.h"

/// Buys the skill, or upgrades it when it is owned, as a level-up box does. Returns its record. In a
/// running wave a new skill is first activated 0.2 seconds later.
inline SkillData& GrantSkill(SkillType type) {
    const SkillDataPtr record = ActionManager::GetSkillData(type);
    ActionManager::GetSkillScriptable(type)->PurchaseOrUpgrade(*record);
    ActionManager::OnSkillPurchasedOrUpdate.Raise(record);
    return *record;
}

/// The same, as a chest does.
inline SkillData& GrantSkillFromChest(SkillType type) {
    const SkillDataPtr record = ActionManager::GetSkillData(type);
    ActionManager::GetSkillScriptable(type)->PurchaseOrUpgrade(*record);
    ActionManager::OnSaveSkill.Raise();
    return *record;
}
