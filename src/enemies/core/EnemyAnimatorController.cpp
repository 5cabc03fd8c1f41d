/*
 * Turns a requested state into an `Animator` mode and a playback speed, taken from the enemy's
 * table or given by the caller. Clip events come back through `Bind`, which drops them once the
 * enemy has left the field. A change of state releases the held sound before the new state is set.
 */
#include "enemies/core/EnemyAnimatorController.h"

#include "enemies/core/EnemyBaseController.h"
#include "platform/animation/Animator.h"

namespace {

constexpr float TableSpeed = EnemyMovementSystem::DefaultSpeed;

}  // namespace

void EnemyAnimatorController::OnCreate() {
    enemyBaseController = GetComponentInParent<EnemyBaseController>();
    if (enemyBaseController) Bind("OnSwordHitBase", [this] { OnSwordHitBase(); });
}

void EnemyAnimatorController::OnFirstFrame() {
    if (activeAnimationType != AnimationType::Idle) return;
    SetAnimation(defaultAnimationData.animationType, defaultAnimationData.animationSpeed);
}

// The end of the enemy, whatever ends it (a death, a removal, the scene's unload), cuts short what it held.
void EnemyAnimatorController::OnDisable() {
    LetGoOfSound();
}

Animator& EnemyAnimatorController::Animator() {
    // Found on first use, since the enemy binds its events before this component is created.
    if (!animator.Cell()) animator = GetComponentInChildren<::Animator>();
    return *animator;
}

void EnemyAnimatorController::Bind(std::string eventName, std::function<void()> handler) {
    Animator().OnClipEvent(std::move(eventName), this, [this, handler = std::move(handler)] {
        if (enemyBaseController && !enemyBaseController->HasLeftField()) handler();
    });
}

void EnemyAnimatorController::SetAnimation(AnimationType type, float animationSpeed) {
    if (type == activeAnimationType) return;

    // Released first, so a caller that wants a sound for the new state must call `HoldWhileActive`
    // after this method, as `WindUp` does.
    LetGoOfSound();
    activeAnimationType = type;
    const auto row = std::ranges::find(animationDatas, type, &AnimationData::animationType);
    // Copied before `SetAnimatorSpeed`, which reads the row's speed from it when given −1.
    activeAnimationData = row != animationDatas.end() ? *row : AnimationData();
    SetAnimatorSpeed(animationSpeed);
    Animator().SetMode(static_cast<int>(type));
}

void EnemyAnimatorController::SetAnimationWithDefaultSpeed(AnimationType type) {
    SetAnimation(type, TableSpeed);
}

void EnemyAnimatorController::SetSpeed(float speed) {
    enemyBaseController->SetSpeed(speed);
}

void EnemyAnimatorController::SetAnimatorSpeed(float speed) {
    Animator().speed = speed == TableSpeed ? activeAnimationData.animationSpeed : speed;
}

// `LeaveField` comes last: from then on `Bind` drops further events, so a repeated one cannot
// strike or pay twice.
void EnemyAnimatorController::OnSwordHitBase() {
    enemyBaseController->StrikeBase();
    enemyBaseController->OnDie();
    enemyBaseController->LeaveField();
}
