/*
 * Shortens the cooldowns in the chapter's skill records, then asks for them to be saved and plays
 * a sound. Its work is done on purchase or upgrade, so a cast does nothing.
 */
#include "skills/support/CoolDownSkillController.h"

#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"

void CoolDownSkillController::Initilialize() {
    SkillBaseController::Initilialize();
    Ride(ActionManager::SpearTransform());
    HideOnFailure();
    ActionManager::OnSkillPurchasedOrUpdate.Attach(
        this, [this](const SkillDataPtr& data) { OnUpgradeOrPurchasedSkill(*data); });
}

void CoolDownSkillController::OnUpgradeOrPurchasedSkill(const SkillData& data) {
    if (data.skillType != skillType) return;
    // At 20 percent the share is 0.8, so a cooldown of 10 becomes 8, and 6.4 if the same reduction
    // comes again.
    const float share = std::max(100 - skillData->value, 0.f) / 100;
    for (const SkillDataPtr& skill : ActionManager::ChapterData()->chapterSkills)
        skill->coolDown = std::max(skill->coolDown, 0.f) * share;
    ActionManager::OnSaveSkill.Raise();
    GameSound::Play(AudioType::CoolDown);
}
