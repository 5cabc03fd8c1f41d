/*
 * Shows one skill offer and carries out its purchase or upgrade. SetButton keeps a shared pointer
 * to the chapter's record and fills the box from it and from the skill's definition. A tap changes
 * that same record, reports it to analytics and then tells the hub, whose listeners close the
 * panel, assign a slot and end the level-up. SetButton must therefore have run before the box can
 * be tapped.
 */
#include "skills/levelup/SkillBoxButton.h"

#include <fmt/core.h>

#include "foundation/enums/EnumExt.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/EventMessageType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skills/slots/SkillScriptable.h"

using namespace Varnook;

namespace {

/// COOLDOWN's box tells the percentage of the level that this choice gives, which is the record's `value`
/// then, since its definition starts from one increment and adds one for each level.
std::string Describe(const SkillScriptable& definition, const SkillData& skill) {
    if (skill.skillType != SkillType::CoolDown) return definition.SkillBoxText();
    // An owned skill is described at the level it would reach, an unowned one at the level it has.
    // With an increment of 5, an owned skill at level 2 reads 15.0%, and an unowned one at level 1
    // reads 5.0%.
    const int level = skill.isPurchased ? skill.skillLevel + 1 : skill.skillLevel;
    return fmt::format("{}-{:.1f}%", definition.SkillBoxText(), definition.UpgradeValues().value * level);
}

}  // namespace

void SkillBoxButton::OnFirstFrame() {
    skillBoxButton->onClick.Attach(this, &SkillBoxButton::Choose);
}

void SkillBoxButton::SetButton(const SkillScriptable& skillScriptable, SkillDataPtr skilldata) {
    currentSkillData = std::move(skilldata);
    const SkillData& skill = *currentSkillData;
    skillBoxImage->sprite = skillScriptable.SkillBoxSprite();
    skillNameText->text = EnumExt::ToDescription(skill.skillType);

    // An owned skill shows its present and next level side by side; an unowned one shows a single
    // level instead.
    upgradedSkillLevelInfo->SetActive(skill.isPurchased);
    currentLevelTextPro->text = std::to_string(skill.skillLevel);
    upgradedLevelTextPro->text = std::to_string(skill.skillLevel + 1);
    notPurchasedSkillLevel->text = skill.isPurchased ? "" : fmt::format("LVL {}", skill.skillLevel);

    skillBoxInfoText->text = Describe(skillScriptable, skill);
    skillBoxInfoText->format.fontSize = static_cast<float>(skillScriptable.SkillBoxTextFontSize());
    skillBoxInfoText->format.lineSpacing = skillScriptable.SkillBoxTextLineSpacing();
}

void SkillBoxButton::Choose() {
    SkillData& skill = *currentSkillData;
    // Chosen before the record is changed, so that the event tells what the skill was when tapped.
    const auto process =
        skill.isPurchased ? EventMessageType::skill_upgrade : EventMessageType::skill_purchase;
    ActionManager::GetSkillScriptable(skill.skillType)->PurchaseOrUpgrade(skill);
    AnalyticsManager::Instance().SkillEvent(process, AnalyticsManager::SkillName(skill.skillType),
                                            skill.skillLevel, EventMessageType::experience_level_up);
    // Raised last, so that listeners find the record already changed.
    ActionManager::OnSkillPurchasedOrUpdate.Raise(currentSkillData);
}
