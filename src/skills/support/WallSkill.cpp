/*
 * Common set-up for the wall's skills: it finds the base first, because riding it needs its
 * transform.
 */
#include "skills/support/WallSkill.h"

#include "flow/base/BaseController.h"
#include "framework/hub/ActionManager.h"

void WallSkill::Initilialize() {
    SkillBaseController::Initilialize();
    baseController = BaseController::Instance();
    Ride(baseController->GetTransform());
    ActionManager::OnChapterFinish.Attach(this, &WallSkill::Hide);
    HideOnFailure();
}
