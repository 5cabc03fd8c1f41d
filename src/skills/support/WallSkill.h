#pragma once

#include "skills/slots/SkillBaseController.h"

class BaseController;
class ParticleSystem;

/// A skill that works on the base. It rides the base, and is hidden when the chapter ends or fails.
class WallSkill : public SkillBaseController {
public:
    void Initilialize() override;

    Ref<ParticleSystem> effect;  ///< Played whenever the skill does its work.

protected:
    Ref<BaseController> baseController;
};
