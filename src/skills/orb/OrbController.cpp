/*
 * Keeps a ring of orbs turning around an anchor on the bow's mount. Start-up, each purchase or
 * update and each save lead to the same top-up, which adds orbs until the record's count is
 * reached.
 */
#include "skills/orb/OrbController.h"

#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float GlideSeconds = 0.2f;

}  // namespace

void OrbController::Initilialize() {
    SkillBaseController::Initilialize();
    // On the bow's mount, because an upgrade destroys the bow itself.
    Ride(ActionManager::BowRenderer()->GetTransform().Parent());

    TopUp();
    GameManager::Instance().GameFail.Attach(this, &OrbController::OnFail);
    ActionManager::OnSkillPurchasedOrUpdate.Attach(this, [this](const SkillDataPtr&) { TopUp(); });
    ActionManager::OnSaveSkill.Attach(this, &OrbController::TopUp);
}

void OrbController::ActivateSkill(Callback onComplete) {
    SkillCompletedCallback = std::move(onComplete);
    Object().SetActive(true);
}

void OrbController::OnFixedUpdate() {
    anchor->Rotate({0, skillData->value, 0});
}

// Can be called at any time: it adds only what is lacking, and a lower count removes nothing.
void OrbController::TopUp() {
    while (std::ssize(orbs) < skillData->count) CreateNewOrb();
}

void OrbController::CreateNewOrb() {
    orbs.emplace_back(
        Instantiate(orbPrefab, {.parent = anchor, .position = anchor->Position()}).GetTransform());
    PlaceTheOrbs();
}

void OrbController::PlaceTheOrbs() {
    // Glides from an earlier spacing would pull the orbs to places that no longer fit.
    Tween::Kill(*this);
    for (std::size_t i = 0; i < orbs.size(); ++i) {
        // Four orbs get 0, 90, 180 and 270 degrees.
        placer->SetLocalEulerAngles({0, 360.f / orbs.size() * i, 0});
        Tween::LocalMove(orbs[i], placer->LocalPosition() + placer->Forward() * radius, GlideSeconds)
            .Id(*this);
    }
}
