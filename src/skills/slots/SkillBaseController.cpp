/*
 * Gives skill behaviours their shared record and passes their completion back to the slot. A
 * completion outside a running game, or before a callback was stored, is dropped.
 */
#include "skills/slots/SkillBaseController.h"

#include "framework/game/GameManager.h"
#include "framework/game/VarnEnum.h"
#include "framework/hub/ActionManager.h"

void SkillBaseController::Initilialize() {
    skillData = ActionManager::GetSkillData(skillType);
    skillEnemyAnimation = VarnEnum::GetSkillAnimation(skillType);
}

void SkillBaseController::OnComplete() {
    if (!GameManager::Instance().ExecuteGame() || !SkillCompletedCallback) return;
    const Callback running = SkillCompletedCallback;  // It may activate the skill, which replaces it.
    running();
}

void SkillBaseController::Ride(const Ref<Transform>& carrier, Vec3 seat) {
    // False keeps the local rotation and scale instead of the world pose.
    GetTransform().SetParent(carrier, false);
    GetTransform().SetLocalPosition(seat);
}

void SkillBaseController::HideOnFailure() {
    GameManager::Instance().GameFail.Attach(this, &SkillBaseController::Hide);
}
