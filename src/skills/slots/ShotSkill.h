#pragma once

#include "platform/time/Event.h"
#include "skills/slots/SkillBaseController.h"

/// A skill that its slot only arms, and that then goes off once, at some moment of the next shot.
class ShotSkill : public SkillBaseController {
public:
    void Initilialize() override;
    /// Arming a skill that is armed already only replaces its callback.
    void ActivateSkill(Callback callback) final;
    bool IsArmed() const { return armed; }

protected:
    /// `moment` is the hub's event that sets the skill off, such as `OnArrowStartToReturn`.
    explicit ShotSkill(Event<>& moment) : trigger(moment) {}

    virtual void OnArmed() {}
    /// The moment has come, and the skill is no longer armed. Call `OnComplete`, now or later.
    virtual void Activate() = 0;

private:
    void GoOff();

    Event<>& trigger;
    bool armed = false;
};
