/*
 * Takes a resting barrel or a new child through Barrel::FromPool and throws it with this device's
 * bounce settings.
 */
#include "enemies/goblin/BarrelController.h"

#include "enemies/goblin/Barrel.h"
#include "platform/input/Input.h"

void BarrelController::ActivateSkill() {
    Barrel::FromPool(barrels, barrelPrefab, GetTransform()).ActivateSkill(modelBounceAmount, modelDoTime);
}

void BarrelController::OnUpdate() {
    if (Input::GetKeyDown(KeyCode::Z)) ActivateSkill();
}
