#include "skills/support/WallSkill.h"

#include "flow/base/BaseController.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"

void WallSkill::Initilialize() {
    SkillBaseController::Initilialize();
    baseController = BaseController::Instance();
    GetTransform().SetParent(baseController->GetTransform());
    GetTransform().SetLocalPosition({});
    ActionManager::OnChapterFinish.Attach(this, &WallSkill::Hide);
    GameManager::Instance().GameFail.Attach(this, &WallSkill::Hide);
}
