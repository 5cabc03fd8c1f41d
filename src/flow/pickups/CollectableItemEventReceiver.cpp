/*
 * Finishes the reaction that collecting an item sets off. A heart is announced and destroyed at
 * once, while a chest first has its lid turned by a tween and is finished when that completes.
 * Both raise `OnCollectableItemInteract` before the item is destroyed.
 */
#include "flow/pickups/CollectableItemEventReceiver.h"

#include "flow/map/LevelController.h"
#include "flow/map/MapMarkers.h"
#include "flow/pickups/CollectableItem.h"
#include "framework/audio/GameSound.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float OpenLidPitch = -110;
constexpr float OpeningSeconds = 0.5f;

}  // namespace

void CollectableItemEventReceiver::ActivateHeart() {
    ActionManager::OnCollectableItemInteract.Raise(CollectableItemType::Heart);
    Destroy(GetComponentInParent<CollectableItem>()->Object());
}

void CollectableItemEventReceiver::OpenChest(const Ref<Transform>& chestCoverTR) {
    // An animator left running could overwrite the lid's rotation while the tween turns it.
    GetComponentInParent<CollectableItem>()->GetComponentInChildren<Animator>()->SetEnabled(false);
    GameSound::Play(AudioType::ChestOpen);
    // Only the pitch is replaced: a lid shut at (0, 90, 0) ends at (-110, 90, 0).
    const Vec3 shut = chestCoverTR->LocalEulerAngles();
    Tween::LocalRotate(chestCoverTR, {OpenLidPitch, shut.y, shut.z}, OpeningSeconds)
        .Eased(Ease::InOutQuart)
        .Unscaled()
        .Id(*this)
        .OnComplete([this] { FinishChest(); });
}

void CollectableItemEventReceiver::FinishChest() {
    ActionManager::OnCollectableItemInteract.Raise(CollectableItemType::Chest);
    const auto item = GetComponentInParent<CollectableItem>();
    // The hub may already name the next wave's map, so the point is asked for its own.
    const auto& point = item->SpecialPoint;
    // An item with no point, or whose point has no map above it, skips this step and is still
    // destroyed.
    if (const auto map = point ? point->GetComponentInParent<LevelController>() : nullptr)
        map->AddSpecialPoint(point);
    Destroy(item->Object());
}
