/*
 * Opens and shuts a mesh on the spear by driving one blend shape, with the hit trigger following
 * the same state. Activation mounts the spear, takes the hit limit from the record and opens;
 * contacts then count enemies until the limit. The reset event shuts it, clears the count, reports
 * completion and lets go of the parent.
 */
#include "skills/mace/MaceControl.h"

#include "enemies/core/EnemyBaseController.h"
#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/physics/Collider.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/tween/Tween.h"
#include "skills/slots/SkillContact.h"

namespace {

constexpr float FullyOpen = 100;
/// The model and its effects, which follow the points.
constexpr int OtherChildren = 2;

}  // namespace

MaceControl::MaceControl() : ShotSkill(ActionManager::OnArrowStartToReturn) {}

void MaceControl::Initilialize() {
    ShotSkill::Initilialize();
    m_SkinnedMeshRenderer = GetComponentInChildren<SkinnedMeshRenderer>(true);
    sphereCollider = GetComponent<SphereCollider>();
    // With 7 children, indices 0 to 4 become points, so the two others must stay last in the
    // hierarchy.
    for (int index = 0; index < GetTransform().ChildCount() - OtherChildren; ++index)
        spearPoints.emplace_back(GetTransform().Child(index));
    // For good, not at each arming: a new wave may arm it while the last throw still has it open.
    ActionManager::OnArrowReset.Attach(this, &MaceControl::CloseMace);
}

void MaceControl::Activate() {
    Ride(ActionManager::SpearTransform());
    Object().SetActive(true);
    howManyEnemy = skillData->count;
    MaceState(true, tweenTime);
    GameSound::Play(AudioType::SteelMace);
}

void MaceControl::MaceInit() {
    if (!maceOpened) MaceState(true, tweenTime);
    ActionManager::OnArrowStartToReturn.Detach(this, &MaceControl::MaceInit);
}

void MaceControl::CloseMace() {
    // The reset handler is never detached here, so it also runs while shut, when there is nothing
    // to complete.
    if (!maceOpened) return;
    MaceState(false, 0);
    chibiCount = 0;
    OnComplete();
    GetTransform().SetParent(nullptr);
}

void MaceControl::MaceState(bool active, float seconds) {
    maceOpened = active;
    // Ends an opening still under way, or two tweens would write the same weight.
    Tween::Kill(*this);
    const auto show = [this](float weight) { m_SkinnedMeshRenderer->SetBlendShapeWeight(0, weight); };
    Tween::Between(m_SkinnedMeshRenderer->BlendShapeWeight(0), active ? FullyOpen : 0, seconds, show)
        .Eased(Ease::OutBack)
        .Id(*this)
        .Target(*this)
        .OnComplete([this, active] {
            if (!active) Hide();
        });
    // Switches at once, not at the tween's end: it can hit while still opening.
    sphereCollider->SetEnabled(active);
}

void MaceControl::OnTriggerEnter(Collider& other) {
    if (chibiCount >= howManyEnemy) return;
    SkillContact::HitEnemy(other, SkillType::MaceHead, skillData.get(),
                           [this](EnemyBaseController&) { ++chibiCount; });
}

Ref<Transform> MaceControl::FindClosest(const EnemyBaseController& enemy) const {
    const auto nearest = std::ranges::min_element(spearPoints, {}, [&](const auto& point) {
        return LengthSquared(point->Position() - enemy.Position());
    });
    // Null when there are no points, so the caller has to check.
    return nearest == spearPoints.end() ? Ref<Transform>() : *nearest;
}
