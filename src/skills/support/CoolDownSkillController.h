#pragma once

#include "skills/slots/SkillBaseController.h"

/// COOLDOWN: its purchase and each upgrade take `value` percent off the cooldown of every skill of the
/// chapter, owned or not. The shorter cooldowns are saved in the records, so loading reduces nothing.
class CoolDownSkillController : public SkillBaseController {
public:
    void Initilialize() override;
    void ActivateSkill(Callback /*callback*/) override {}
    void OnTaken() override { OnUpgradeOrPurchasedSkill(*skillData); }

    /// Ignores the record of any other skill.
    void OnUpgradeOrPurchasedSkill(const SkillData& data);
};
