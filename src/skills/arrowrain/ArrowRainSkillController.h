#pragma once

#include <array>

#include "skills/slots/SkillBaseController.h"

/// ARROW RAIN: throws a row of `count` spears that arc into the field.
class ArrowRainSkillController : public SkillBaseController {
public:
    void Initilialize() override;
    void ActivateSkill(Callback callback) override;

    std::array<Ref<Transform>, 2> localLimits;  ///< The row runs from the first toward +X.
    int spearCount = 10;                        ///< Of the present activation: the record's `count`.
    Vec2 RangeLimits;                           ///< The shortest and the longest flight, in local Z.

private:
    void CreateSpears() const;
};
