/*
 * Takes an item from its drop to one of two ends. Collecting it hides its parts and raises
 * `eventCallback`, and the object itself must outlive that reaction, which destroys it. A win
 * instead stops the drop, shrinks the item and destroys it here.
 */
#include "flow/pickups/CollectableItem.h"

#include "framework/audio/GameSound.h"
#include "framework/game/GameManager.h"
#include "framework/hub/ActionManager.h"
#include "framework/types/AudioType.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float DropHeight = 10;
constexpr float DropSeconds = 1;
constexpr float ShrinkSeconds = 0.5f;

}  // namespace

void CollectableItem::OnCreate() {
    // The landing height is read before `From` applies, so an item placed at height 2 falls from
    // 10 back to 2.
    Tween::MoveY(GetTransform(), GetTransform().Position().y, DropSeconds)
        .From(DropHeight)
        .Eased(Ease::OutBounce)
        .Unscaled()
        .Id(*this);
    GameManager::Instance().GameWin.Attach(this, &CollectableItem::ShrinkAway);
}

void CollectableItem::OnCollect() {
    // The object lives on until its reaction ends, so with its collider on it could be collected
    // again.
    GetComponent<Collider>()->SetEnabled(false);
    Haptics::Play(HapticImpact::Medium);
    for (const auto& object : collectableItemObjects) object->SetActive(false);
    ActionManager::OnShieldInteract.Raise();
    // A chest is heard when its lid opens, at the end of its reaction.
    eventCallback.Raise();
    if (type == CollectableItemType::Heart) GameSound::Play(AudioType::Heart);
}

void CollectableItem::ShrinkAway() {
    GameManager::Instance().GameWin.Detach(this, &CollectableItem::ShrinkAway);
    // Stops a drop still under way, which was started under this same id.
    Tween::Kill(*this);
    // The random delay spreads the items out: 0.15 to 0.5 seconds of waiting and 0.5 of shrinking
    // end 0.65 to 1 second after the win.
    Tween::Scale(GetTransform(), 0, ShrinkSeconds)
        .Eased(Ease::InOutQuart)
        .Unscaled()
        .Delay(Random::Range(0.15f, 0.5f))
        .OnComplete([this] { Destroy(Object()); });
}
