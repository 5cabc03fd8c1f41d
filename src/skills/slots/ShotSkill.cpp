#include "skills/slots/ShotSkill.h"

#include "framework/game/GameManager.h"

void ShotSkill::Initilialize() {
    SkillBaseController::Initilialize();
    // The spear falls to pieces, and what rides it would be left hanging in the air.
    GameManager::Instance().GameFail.Attach(this, [this] { Object().SetActive(false); });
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

void ShotSkill::Ride(const Ref<Transform>& carrier, Vec3 seat) {
    GetTransform().SetParent(carrier, false);
    GetTransform().SetLocalPosition(seat);
}
