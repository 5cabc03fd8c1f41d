/*
 * Lets a prop answer spear, skill and base contacts while it is active, and funnels them and a
 * revive into one break.
 */
#include "enemies/bosses/BossProp.h"

#include "framework/hub/ActionManager.h"

void BossProp::OnCreate() {
    ActionManager::OnWaveCompleted.Attach(this, &BossProp::OnWaveComplete);
}

void BossProp::Activate() {
    isActive = true;
    broken = false;
}

void BossProp::BreakOnce() {
    Deactivate();
    // `broken` is set before `Break` runs, so a second contact during the break finds it done.
    // `Activate` clears it for reuse.
    if (!std::exchange(broken, true)) Break();
}

void BossProp::OnInteract(const std::function<void()>& callback) {
    if (!isActive) return;
    if (callback && StopsSpear()) callback();
    BreakOnce();
}

void BossProp::OnBaseInteract() {
    if (!isActive) return;
    ActionManager::OnEnemyHitBase.Raise(DamageSource(), baseDamage);
    BreakOnce();
}

void BossProp::OnRevive() {
    BreakOnce();
}

void BossProp::OnWaveComplete() {
    Deactivate();
    Destroy(Object());
}
