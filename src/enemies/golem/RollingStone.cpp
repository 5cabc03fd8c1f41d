/*
 * Rolls a stone toward the base by setting its velocity on every physics step, and swaps it for
 * broken parts when it breaks. ActivateStone has to come first, as it fetches the body that each
 * step uses.
 */
#include "enemies/golem/RollingStone.h"

#include "enemies/bosses/BrokenParts.h"
#include "framework/types/EventMessageType.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float RollingHeight = 1.25f;
constexpr float SettleSeconds = 0.4f;

}  // namespace

void RollingStone::ActivateStone(bool hasTween) {
    Activate();
    rb = GetComponent<Rigidbody>();
    rb->SetKinematic(false);
    GetComponent<Collider>()->SetEnabled(true);
    if (hasTween) Tween::MoveY(GetTransform(), RollingHeight, SettleSeconds);
}

void RollingStone::OnFixedUpdate() {
    // Until ActivateStone has run, rb may be empty. After that, a stoneSpeed of 4 sets the
    // velocity to (0, -4, -4).
    if (!IsActive()) return;
    // The downward part keeps it pressed to the ground.
    rb->SetVelocity((Axis::Down + Axis::Back) * stoneSpeed);
    rb->SetAngularVelocity(Axis::Left * stoneSpeed);
}

EventMessageType RollingStone::DamageSource() const {
    return isGolemStone ? EventMessageType::golem_stone : EventMessageType::heimerdinger_bomb;
}

void RollingStone::Break() {
    SceneObject& parts = Instantiate(rollingStoneParts, {.position = GetTransform().Position()});
    // The parts take over the stone's scale, so a doubled one from a gate leaves doubled debris.
    parts.GetTransform().SetLocalScale(GetTransform().LocalScale());
    parts.GetComponent<BrokenParts>()->BreakThePart(nullptr, true);
    Destroy(Object());
}
