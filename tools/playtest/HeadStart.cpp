/*
 * Buys random skills, once in each scene, until the panel has no free bar left.
 */
#include "HeadStart.h"

#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "platform/scene/Scene.h"
#include "skills/levelup/SkillPanelController.h"

void HeadStart::AfterFrame() {
    // `game` empties when its scene goes, which lets the next one through.
    if (level == 0 || game) return;
    const auto panel = Scene::FindFirst<SkillPanelController>();
    if (!panel || !panel->SaveData()) return;
    game = GameManager::Instance();

    const auto& skills = panel->SaveData()->chapterSkills;
    while (!panel->skillBars.empty()) {
        SkillData& skill = *skills[chance.Range(0, static_cast<int>(skills.size()))];
        if (skill.isPurchased) continue;
        // The first call buys, the others upgrade: level 3 takes three calls.
        for (int i = 0; i < level; ++i) panel->GetSkillScriptable(skill.skillType)->PurchaseOrUpgrade(skill);
        ActionManager::OnSaveSkill.Raise();
    }
}
