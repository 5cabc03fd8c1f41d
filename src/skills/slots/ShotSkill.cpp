/*
 * Arms a skill by attaching a handler to its trigger; the handler disarms and detaches itself
 * before `Activate`, so a completion inside it can arm the skill again.
 */
#include "skills/slots/ShotSkill.h"

void ShotSkill::Initilialize() {
    SkillBaseController::Initilialize();
    HideOnFailure();
}

void ShotSkill::ActivateSkill(Callback callback) {
    SkillCompletedCallback = std::move(callback);
    if (armed) return;
    armed = true;
    trigger.Attach(this, &ShotSkill::GoOff);
    OnArmed();
}

void ShotSkill::GoOff() {
    armed = false;
    trigger.Detach(this, &ShotSkill::GoOff);
    Activate();
}
