#pragma once

#include "skills/slots/SkillBaseController.h"

/// COOLDOWN: its purchase and each upgrade take `value` percent off the cooldown of every skill of the
/// chapter, owned or not, as its offer box says. A level-up's upgrade comes through
/// `OnSkillPurchasedOrUpdate`; the purchase, which that notification brings before this behaviour exists,
/// and a chest's upgrade come through `OnTaken`. The shorter cooldowns are saved in the records, so
/// loading reduces nothing.
class CoolDownSkillController : public SkillBaseController {
public:
    void Initilialize() override;
    void ActivateSkill(Callback /*callback*/) override {}
    void OnTaken() override { OnUpgradeOrPurchasedSkill(*skillData); }

    /// Ignores the record of any other skill. A cooldown never drops below 0, so that a second reduction
    /// of more than 100 percent cannot make it positive again.
    void OnUpgradeOrPurchasedSkill(const SkillData& data);
};
