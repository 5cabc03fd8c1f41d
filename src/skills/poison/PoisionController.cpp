/*
 * Waits on the spear tip, then at activation moves to the spear, scales its area, trails fumes and
 * schedules its end. The spear's reset and the scheduled call both remove the cloud, but only the
 * scheduled call reports completion.
 */
#include "skills/poison/PoisionController.h"

#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/render/effects/ParticleSystem.h"
#include "platform/time/DeferredCall.h"
#include "skills/slots/SkillContact.h"

namespace {

constexpr float FumesSeconds = 1.5f;

}  // namespace

PoisionController::PoisionController() : ShotSkill(ActionManager::OnArrowStartToReturn) {}

void PoisionController::Initilialize() {
    ShotSkill::Initilialize();
    Ride(ActionManager::SpearTipTransform());
}

void PoisionController::OnArmed() {
    // Arming twice without a reset between would otherwise attach the handler twice.
    ActionManager::OnArrowReset.Detach(this, &PoisionController::OnArrowReset);
    ActionManager::OnArrowReset.Attach(this, &PoisionController::OnArrowReset);
}

void PoisionController::Activate() {
    Object().SetActive(true);
    Init();
    GameSound::Play(AudioType::Poison);
}

void PoisionController::Init() {
    poisonArea->GetTransform().SetLocalScale(Vec3(skillData->value));
    Ride(ActionManager::SpearTransform());
    if (!trailedFumes) trailedFumes = Instantiate(fumes, {.parent = poisonArea->GetTransform()});
    // A reset does not cancel this, so the cloud may already be gone when it runs.
    Defer(static_cast<float>(skillData->count), [this] {
        RemoveCloud();
        OnComplete();
    });
}

void PoisionController::OnArrowReset() {
    ActionManager::OnArrowReset.Detach(this, &PoisionController::OnArrowReset);
    RemoveCloud();
}

void PoisionController::RemoveCloud() {
    // Emptying the field lets a second removal pass, and makes the next start create new fumes.
    if (const Ref<SceneObject> left = std::exchange(trailedFumes, {})) {
        // Freed from the cloud first, so that hiding it does not take the fading fumes along.
        left->GetTransform().SetParent(nullptr);
        left->GetComponent<ParticleSystem>()->Stop();
        Destroy(*left, FumesSeconds);
    }
    Hide();
}

void PoisionController::OnTriggerEnter(Collider& other) {
    SkillContact::HitEnemy(other, SkillType::Posion, skillData.get());
}
