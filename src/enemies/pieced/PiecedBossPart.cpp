/*
 * Carries a cut piece on the spear from the moment it is hit until OnArrowReset, then turns it
 * into money.
 */
#include "enemies/pieced/PiecedBossPart.h"

#include "enemies/core/Payout.h"
#include "framework/hub/ActionManager.h"
#include "platform/tween/Tween.h"

namespace {

constexpr float SlideOnSpearSeconds = 0.2f;

}  // namespace

void PiecedBossPart::Init(const Ref<Transform>& parent, Vec3 localPos) {
    GetTransform().SetParent(parent);
    Tween::LocalMove(GetTransform(), localPos, SlideOnSpearSeconds);
    ActionManager::OnArrowReset.Attach(this, &PiecedBossPart::MoneyFly);
}

void PiecedBossPart::MoneyFly() {
    // Detached before the object is destroyed, so that the next reset finds no handler here.
    ActionManager::OnArrowReset.Detach(this, &PiecedBossPart::MoneyFly);
    Payout::FromSpear(GetTransform(), Payout::BossPieceMoney());
    Destroy(Object());
}
